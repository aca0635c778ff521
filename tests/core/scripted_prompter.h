#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/ports.h"

namespace zd::testing {

struct AskedBox {
    MessageKind kind;
    std::string text;
    std::vector<MessageButton> buttons;
};

// Records every box it is asked to show. A box with one button is answered with it; a
// question takes the next scripted answer, and a question nobody scripted fails the test.
class ScriptedPrompter final : public Prompter {
  public:
    explicit ScriptedPrompter(std::deque<MessageButton> answers = {})
        : answers_(std::move(answers)) {}

    MessageButton ask(MessageKind kind, std::string_view text,
                      const std::vector<MessageButton>& buttons) override {
        boxes.push_back({kind, std::string(text), buttons});
        if (buttons.size() == 1) {
            return buttons.front();
        }
        if (answers_.empty()) {
            ADD_FAILURE() << "unscripted question: " << text;
            return buttons.back();
        }
        const MessageButton answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const auto& box : boxes) {
            result.push_back(box.text);
        }
        return result;
    }

    bool all_answers_used() const { return answers_.empty(); }

    std::vector<AskedBox> boxes;

  private:
    std::deque<MessageButton> answers_;
};

}  // namespace zd::testing

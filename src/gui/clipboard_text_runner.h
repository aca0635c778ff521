#pragma once

#include <string>

#include "core/text_command.h"

namespace zd {

// Runs the Text menu's commands on the clipboard's text, keeping the last result.
class ClipboardTextRunner {
  public:
    void run(TextCommand command);
    const std::string& last_result() const { return last_result_; }

  private:
    std::string last_result_;
    bool running_ = false;
};

}  // namespace zd

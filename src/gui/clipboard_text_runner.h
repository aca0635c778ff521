#pragma once

#include <string>

#include "core/text_command.h"

namespace zd {

class SecretCopyKeeper;

// Runs the Text menu's commands on the clipboard's text, keeping the last result. A result of
// a secret copy is a secret copy too.
class ClipboardTextRunner {
  public:
    explicit ClipboardTextRunner(SecretCopyKeeper& secret_copies) : secret_copies_(secret_copies) {}
    void run(TextCommand command);
    const std::string& last_result() const { return last_result_; }

  private:
    SecretCopyKeeper& secret_copies_;
    std::string last_result_;
    bool running_ = false;
};

}  // namespace zd

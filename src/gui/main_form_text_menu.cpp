#include <QGuiApplication>
#include <optional>
#include <string>
#include <utility>

#include "core/text_command.h"
#include "gui/clipboard_adapter.h"
#include "gui/main_form.h"

namespace zd {
namespace {

// The wait cursor for the object's lifetime, so that it goes away however the work ends.
class WaitCursor {
  public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    WaitCursor(WaitCursor&&) = delete;
    WaitCursor& operator=(WaitCursor&&) = delete;
};

// Marks a command as running for the object's lifetime.
class RunningMark {
  public:
    explicit RunningMark(bool& running) : running_(running) { running_ = true; }
    ~RunningMark() { running_ = false; }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;
    RunningMark(RunningMark&&) = delete;
    RunningMark& operator=(RunningMark&&) = delete;

  private:
    bool& running_;
};

}  // namespace

void TMainForm1::SortClipboardText1Click() {
    run_text_command(TextCommand::Sort);
}

void TMainForm1::WordWrap_Clipboard_Text_OptionClick() {
    run_text_command(TextCommand::WordWrap);
}

void TMainForm1::WordWrap_And_Prefix_Clipboard_Text_OptionClick() {
    run_text_command(TextCommand::WordWrapAndPrefix);
}

void TMainForm1::UPPERCASE_Clipboard_Text_OptionClick() {
    run_text_command(TextCommand::UpperCase);
}

void TMainForm1::lowercase_Clipboard_Text_OptionClick() {
    run_text_command(TextCommand::LowerCase);
}

void TMainForm1::Titlecase_Clipboard_Text_OptionClick() {
    run_text_command(TextCommand::TitleCase);
}

void TMainForm1::run_text_command(TextCommand command) {
    // No command lets the event loop run today; should one ever do so, a second command must
    // not start over the same buffer.
    if (text_command_running_) {
        return;
    }
    const RunningMark running(text_command_running_);
    Work_Memo.clear();
    std::optional<std::string> clipboard_text = read_clipboard_text();
    std::optional<WaitCursor> busy;
    if (clipboard_text && text_command_is_long(clipboard_text->size())) {
        busy.emplace();
    }
    std::optional<std::string> result = text_command_result(command, std::move(clipboard_text));
    if (!result) {
        return;
    }
    Work_Memo = std::move(*result);
    write_clipboard_text(Work_Memo);
}

}  // namespace zd

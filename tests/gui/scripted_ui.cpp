#include "scripted_ui.h"

#include <QDialog>
#include <stdexcept>

namespace zd::testing {

// Records the box before running while_open, so the hook can already see it. With no queued
// answer, the last button is returned, or Ok when there are no buttons.
MessageButton ScriptedPrompter::ask(MessageKind kind, std::string_view text,
                                    const std::vector<MessageButton>& buttons) {
    asked.push_back({kind, std::string(text), buttons});
    if (while_open) {
        while_open();
    }
    if (answers.empty()) {
        return buttons.empty() ? MessageButton::Ok : buttons.back();
    }
    const MessageButton answer = answers.front();
    answers.pop_front();
    return answer;
}

int ScriptedModalUi::exec(QDialog& dialog) {
    if (dialogs.empty()) {
        throw std::logic_error("a dialog was shown that the test did not expect");
    }
    // The script is taken off the queue before it runs, so a dialog the script itself opens gets
    // the next script.
    DialogScript script = std::move(dialogs.front());
    dialogs.pop_front();
    return script(dialog);
}

void ScriptedModalUi::show_application_error(QWidget*, const QString& text) {
    errors.append(text);
    if (while_error_open) {
        while_error_open();
    }
}

// The offered font is recorded even when no answer is queued. An empty queue returns nullopt, as a
// cancelled chooser would, and queued entries may also be nullopt.
std::optional<QFont> ScriptedModalUi::choose_font(QWidget*, const QFont& initial) {
    fonts_offered.push_back(initial);
    if (fonts.empty()) {
        return std::nullopt;
    }
    auto chosen = fonts.front();
    fonts.pop_front();
    return chosen;
}

std::optional<QColor> ScriptedModalUi::choose_colour(QWidget*, const QColor& initial) {
    colours_offered.push_back(initial);
    if (colours.empty()) {
        return std::nullopt;
    }
    auto chosen = colours.front();
    colours.pop_front();
    return chosen;
}

// Title and filters are recorded on every call. Files are handed out in queue order, and nullopt
// is returned once the queue is empty.
std::optional<QString> ScriptedModalUi::choose_open_file(QWidget*, const QString& title,
                                                         const QString& filters) {
    file_chooser_titles.append(title);
    file_chooser_filters.append(filters);
    if (files.empty()) {
        return std::nullopt;
    }
    auto chosen = files.front();
    files.pop_front();
    return chosen;
}

}  // namespace zd::testing

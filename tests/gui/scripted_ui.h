#pragma once

#include <QStringList>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/ports.h"
#include "gui/modal_ui.h"

namespace zd::testing {

// A message box as a test saw it.
struct Asked {
    MessageKind kind;
    std::string text;
    std::vector<MessageButton> buttons;
};

// Answers message boxes from a queue (OK, or the escape answer, when the queue is empty) and
// records every box asked.
class ScriptedPrompter final : public Prompter {
  public:
    MessageButton ask(MessageKind kind, std::string_view text,
                      const std::vector<MessageButton>& buttons) override;

    std::deque<MessageButton> answers;
    std::vector<Asked> asked;
    // Runs while a box is open, before it is answered (something happening meanwhile).
    std::function<void()> while_open;
};

// Plays the user's side of modal dialogs from a queue of scripts, without a modal loop.
class ScriptedModalUi final : public ModalUi {
  public:
    using DialogScript = std::function<int(QDialog&)>;

    int exec(QDialog& dialog) override;
    void show_application_error(QWidget* parent, const QString& text) override;
    std::optional<QFont> choose_font(QWidget* parent, const QFont& initial) override;
    std::optional<QColor> choose_colour(QWidget* parent, const QColor& initial) override;
    std::optional<QString> choose_open_file(QWidget* parent, const QString& title,
                                            const QString& filters) override;

    std::deque<DialogScript> dialogs;
    std::deque<std::optional<QFont>> fonts;
    std::deque<std::optional<QColor>> colours;
    std::deque<std::optional<QString>> files;
    QStringList errors;
    // Runs while an error box is open.
    std::function<void()> while_error_open;
    QStringList file_chooser_titles;
    QStringList file_chooser_filters;
    std::vector<QFont> fonts_offered;
    std::vector<QColor> colours_offered;
};

}  // namespace zd::testing

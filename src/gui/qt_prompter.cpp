/*
 * Implements the core's Prompter with a modal QMessageBox. The message kind picks the icon and
 * title, and each requested button gets a caption and a Qt role. The clicked button is mapped back
 * to its MessageButton. Escape, or closing the box without a click, answers with a fallback picked
 * from the offered buttons.
 */
#include "gui/qt_prompter.h"

#include <QMessageBox>
#include <QPushButton>
#include <map>

#include "gui/qt_text.h"

namespace zd {
namespace {

QMessageBox::Icon icon_of(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Information:
            return QMessageBox::Information;
        case MessageKind::Confirmation:
            return QMessageBox::Question;
    }
    // Reached only for a kind that none of the cases names, and the box then shows no icon.
    return QMessageBox::NoIcon;
}

QString title_of(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return QStringLiteral("Warning");
        case MessageKind::Error:
            return QStringLiteral("Error");
        case MessageKind::Information:
            return QStringLiteral("Information");
        case MessageKind::Confirmation:
            return QStringLiteral("Confirm");
    }
    return {};
}

QString caption_of(MessageButton button) {
    switch (button) {
        case MessageButton::Yes:
            // The ampersand marks the mnemonic letter, so Alt+Y and Alt+N press these buttons.
            return QStringLiteral("&Yes");
        case MessageButton::No:
            return QStringLiteral("&No");
        case MessageButton::Ok:
            return QStringLiteral("OK");
        case MessageButton::Cancel:
            return QStringLiteral("Cancel");
    }
    return {};
}

QMessageBox::ButtonRole role_of(MessageButton button) {
    switch (button) {
        case MessageButton::Yes:
            return QMessageBox::YesRole;
        case MessageButton::No:
            return QMessageBox::NoRole;
        case MessageButton::Ok:
            return QMessageBox::AcceptRole;
        case MessageButton::Cancel:
            return QMessageBox::RejectRole;
    }
    return QMessageBox::InvalidRole;
}

// Closing the box without a choice answers Cancel when offered, else No, else OK.
MessageButton escape_answer(const std::vector<MessageButton>& buttons) {
    for (const auto candidate : {MessageButton::Cancel, MessageButton::No, MessageButton::Ok}) {
        if (std::find(buttons.begin(), buttons.end(), candidate) != buttons.end()) {
            return candidate;
        }
    }
    // When none of the three is offered, the first button answers. An empty list answers Ok, which
    // matches the lone OK button that ask adds in that case.
    return buttons.empty() ? MessageButton::Ok : buttons.front();
}

}  // namespace

MessageButton QtPrompter::ask(MessageKind kind, std::string_view text,
                              const std::vector<MessageButton>& buttons) {
    QMessageBox box(icon_of(kind), title_of(kind), to_qstring(text), QMessageBox::NoButton,
                    parent_);
    // Keyed by the widget that addButton returns, so the clicked widget maps back to the answer it
    // stands for.
    std::map<QAbstractButton*, MessageButton> answers;
    for (const auto button : buttons) {
        answers[box.addButton(caption_of(button), role_of(button))] = button;
    }
    // With no buttons asked for, one OK button is added so that the box can still be answered by a
    // click.
    if (buttons.empty()) {
        answers[box.addButton(caption_of(MessageButton::Ok), QMessageBox::AcceptRole)] =
            MessageButton::Ok;
    }
    const auto escape = escape_answer(buttons);
    // For the buttons {Yes, No}, escape_answer gives No, so the No widget becomes the escape
    // button.
    for (const auto& [widget, answer] : answers) {
        if (answer == escape) {
            box.setEscapeButton(widget);
        }
    }
    box.exec();
    const auto chosen = answers.find(box.clickedButton());
    // When clickedButton matches none of the added widgets, the escape answer is returned instead.
    return chosen != answers.end() ? chosen->second : escape;
}

}  // namespace zd

/*
 * Builds the dialog for choosing the global hotkey. Its key field starts from the current
 * portable-text value and is cut back to its first key whenever more keys are typed. OK accepts
 * and Cancel rejects. None clears the field and accepts, so chosen() then returns empty text.
 */
#include "gui/global_hotkey_dialog.h"

#include <QDialogButtonBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zd {

GlobalHotkeyDialog::GlobalHotkeyDialog(const QString& current, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Global_Hotkey_Form"));
    setWindowTitle(QStringLiteral("Global Hotkey"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt =
        new QLabel(QStringLiteral("Press the key that brings Zadudeded up from anywhere:"), this);
    layout->addWidget(prompt);
    Hotkey_Edit =
        new QKeySequenceEdit(QKeySequence::fromString(current, QKeySequence::PortableText), this);
    Hotkey_Edit->setObjectName(QStringLiteral("Hotkey_Edit"));
    layout->addWidget(Hotkey_Edit);
    // The field takes a sequence of keys; a global hotkey is one of them.
    connect(Hotkey_Edit, &QKeySequenceEdit::keySequenceChanged, this,
            [this](const QKeySequence& sequence) {
                if (sequence.count() > 1) {
                    // Setting the sequence fires keySequenceChanged again, now with one key, so
                    // the handler stops there. For example, Ctrl+A followed by B becomes Ctrl+A.
                    Hotkey_Edit->setKeySequence(QKeySequence(sequence[0]));
                }
            });

    auto* buttons = new QDialogButtonBox(this);
    OK_Button = buttons->addButton(QDialogButtonBox::Ok);
    OK_Button->setObjectName(QStringLiteral("OK_Button"));
    Cancel_Button = buttons->addButton(QDialogButtonBox::Cancel);
    Cancel_Button->setObjectName(QStringLiteral("Cancel_Button"));
    None_Button = buttons->addButton(QStringLiteral("None"), QDialogButtonBox::ResetRole);
    None_Button->setObjectName(QStringLiteral("None_Button"));
    layout->addWidget(buttons);
    connect(OK_Button, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);
    connect(None_Button, &QPushButton::clicked, this, [this] {
        Hotkey_Edit->clear();
        accept();
    });
}

QString GlobalHotkeyDialog::chosen() const {
    return Hotkey_Edit->keySequence().toString(QKeySequence::PortableText);
}

}  // namespace zd

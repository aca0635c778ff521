#pragma once

#include <QDialog>
#include <QString>

class QKeySequenceEdit;
class QPushButton;

namespace zd {

// Asks for the global hotkey: one key with its modifiers, or none. Accepted, it holds the
// choice as portable text ("Ctrl+Alt+Z"; empty for none).
class GlobalHotkeyDialog final : public QDialog {
    Q_OBJECT

  public:
    GlobalHotkeyDialog(const QString& current, QWidget* parent);

    QString chosen() const;

    QKeySequenceEdit* Hotkey_Edit = nullptr;
    QPushButton* OK_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;
    QPushButton* None_Button = nullptr;
};

}  // namespace zd

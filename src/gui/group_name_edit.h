#pragma once

#include <QLineEdit>

namespace zd {

// The name box of the first visible group. Alt with a key is a menu key here as everywhere
// else in the window, never typed text: the key goes on to the window.
class GroupNameEdit final : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zd

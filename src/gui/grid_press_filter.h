#pragma once

#include <QObject>

namespace zd {

class GridInput;

// Acts when a mouse button goes down on a grid button, not on its release. The press is
// taken here so that the button never starts a click of its own; the filter shows it down
// while the mouse button is held, and lets it up however the press ended: by the release,
// or in a modal dialog or a minimised window that the release never reached.
class GridPressFilter final : public QObject {
  public:
    GridPressFilter(GridInput& grid, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void press(QObject* watched, Qt::MouseButton mouse_button);

    GridInput& grid_;
};

}  // namespace zd

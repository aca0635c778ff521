#pragma once

#include <QObject>
#include <QPointer>

class QDropEvent;
class QDragMoveEvent;
class QMouseEvent;
class QPushButton;

namespace zd {

class GridInput;

// In drag-and-move mode a left press on a grid button starts dragging it at once and never
// reaches the press handler; a drop on another grid button asks for the exchange. Installed
// after the press filter, so it sees the press first.
class GridDragFilter final : public QObject {
  public:
    GridDragFilter(GridInput& grid, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool start_drag(QObject* watched, const QMouseEvent& press);
    bool accepts(QObject* watched, const QDropEvent& event) const;
    void answer_drag_over(QObject* watched, QDragMoveEvent& event) const;
    void take_drop(QObject* watched, QDropEvent& event);

    GridInput& grid_;
    QPointer<QPushButton> dragged_;
};

}  // namespace zd

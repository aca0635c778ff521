#include "gui/grid_drag_filter.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "gui/grid_input.h"

namespace zd {
namespace {

// What a dragged grid button carries: its objectName.
const QString kGridButtonMimeType = QStringLiteral("application/x-zadudeded-grid-button");

}  // namespace

GridDragFilter::GridDragFilter(GridInput& grid, QObject* parent) : QObject(parent), grid_(grid) {}

bool GridDragFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return start_drag(watched, static_cast<QMouseEvent&>(*event));
        case QEvent::DragEnter:
        case QEvent::DragMove:
            answer_drag_over(watched, static_cast<QDragMoveEvent&>(*event));
            return true;
        case QEvent::Drop:
            take_drop(watched, static_cast<QDropEvent&>(*event));
            return true;
        default:
            return false;
    }
}

bool GridDragFilter::start_drag(QObject* watched, const QMouseEvent& press) {
    const int index = grid_.index_of(watched);
    if (index == 0 || press.button() != Qt::LeftButton || !grid_.drag_mode()) {
        return false;
    }
    auto* button = qobject_cast<QPushButton*>(watched);
    auto* mime = new QMimeData;
    mime->setData(kGridButtonMimeType, button->objectName().toUtf8());
    auto* drag = new QDrag(button);
    drag->setMimeData(mime);
    drag->setPixmap(button->grab());
    drag->setHotSpot(press.position().toPoint());
    dragged_ = button;
    // On X11 the drop reaches this window only after exec() has returned, so the dragged
    // button is remembered until then; a drag that ended without a drop forgets it.
    if (drag->exec(Qt::MoveAction) == Qt::IgnoreAction) {
        dragged_.clear();
    }
    return true;
}

// Only a drag this window started carries the name of the button it is dragging; the
// event's own source is gone by the time a drop arrives after the drag has ended.
bool GridDragFilter::accepts(QObject* watched, const QDropEvent& event) const {
    const QMimeData* mime = event.mimeData();
    return dragged_ && mime != nullptr && mime->hasFormat(kGridButtonMimeType) &&
           mime->data(kGridButtonMimeType) == dragged_->objectName().toUtf8() &&
           (event.source() == nullptr || event.source() == dragged_) &&
           grid_.index_of(watched) != 0 && grid_.index_of(dragged_) != 0;
}

void GridDragFilter::answer_drag_over(QObject* watched, QDragMoveEvent& event) const {
    if (accepts(watched, event)) {
        event.setDropAction(Qt::MoveAction);
        event.accept();
    } else {
        event.ignore();
    }
}

void GridDragFilter::take_drop(QObject* watched, QDropEvent& event) {
    if (!accepts(watched, event)) {
        event.ignore();
        return;
    }
    event.setDropAction(Qt::MoveAction);
    event.accept();
    // The exchange runs once the drop has been answered, so an error box never opens inside
    // the drag.
    QTimer::singleShot(0, this,
                       [&grid = grid_, source = grid_.index_of(dragged_),
                        target = grid_.index_of(watched)] { grid.exchange(source, target); });
    dragged_.clear();
}

}  // namespace zd

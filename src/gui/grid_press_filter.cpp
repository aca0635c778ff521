/*
 * Turns a mouse press on a grid button into a grid press at once. It swallows presses,
 * double-clicks and releases on the watched objects, so the buttons never run a click of their
 * own.
 */
#include "gui/grid_press_filter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "gui/grid_input.h"

namespace zd {

GridPressFilter::GridPressFilter(GridInput& grid, QObject* parent) : QObject(parent), grid_(grid) {}

bool GridPressFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            press(watched, static_cast<QMouseEvent*>(event)->button());
            return true;
        case QEvent::MouseButtonRelease:
            if (auto* button = qobject_cast<QPushButton*>(watched)) {
                button->setDown(false);
            }
            return true;
        default:
            return false;
    }
}

void GridPressFilter::press(QObject* watched, Qt::MouseButton mouse_button) {
    const int index = grid_.index_of(watched);
    if (index == 0) {
        return;
    }
    // A guarded pointer, so a button deleted during the press is not touched afterwards.
    const QPointer<QPushButton> shown(qobject_cast<QPushButton*>(watched));
    shown->setDown(true);
    grid_.press(index, mouse_button);
    // The press may return after the mouse was let go, or with the button hidden or its window
    // minimised. The release would then never reach this filter, so the button is let up now.
    if (shown && (QGuiApplication::mouseButtons() == Qt::NoButton || !shown->isVisible() ||
                  shown->window()->isMinimized())) {
        shown->setDown(false);
    }
}

}  // namespace zd

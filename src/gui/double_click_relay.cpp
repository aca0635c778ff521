/*
 * Turns a left double-click on a widget into a call to a handler, through an event filter object
 * that the widget owns.
 */
#include "gui/double_click_relay.h"

#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace zd {
namespace {

class DoubleClickRelay final : public QObject {
  public:
    DoubleClickRelay(QWidget& target, std::function<void()> handler)
        : QObject(&target), handler_(std::move(handler)) {
        target.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            handler_();
            // Returning true swallows the double-click, so the widget's own handling never sees
            // it. Double-clicks of other buttons pass through.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> handler_;
};

}  // namespace

void on_double_click(QWidget& target, std::function<void()> handler) {
    // The relay is owned through its QObject parent, the target, and is deleted together with it.
    new DoubleClickRelay(target, std::move(handler));
}

}  // namespace zd

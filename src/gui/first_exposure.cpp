/*
 * Calls a callback once, when a window is first really exposed, through a helper object owned by
 * the window that watches its events and removes itself after that first exposure.
 */
#include "gui/first_exposure.h"

#include <QEvent>
#include <utility>

namespace zd {
namespace {

class FirstExposure final : public QObject {
  public:
    FirstExposure(QWindow& window, std::function<void()> exposed)
        : QObject(&window), exposed_(std::move(exposed)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window != nullptr && window->isExposed() &&
            exposed_) {
            window->removeEventFilter(this);
            // The callback is taken out before it runs, so an Expose delivered during the call
            // finds exposed_ empty. deleteLater keeps this object alive until the call returns.
            const auto exposed = std::exchange(exposed_, nullptr);
            deleteLater();
            exposed();
        }
        return false;
    }

  private:
    std::function<void()> exposed_;
};

}  // namespace

void call_on_first_exposure(QWindow& window, std::function<void()> exposed) {
    new FirstExposure(window, std::move(exposed));
}

}  // namespace zd

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "core/app_error.h"
#include "core/button_store.h"
#include "core/press_dispatch.h"
#include "gui/clipboard_adapter.h"
#include "gui/main_form.h"
#include "gui/main_form_guard.h"
#include "gui/qt_text.h"

namespace zd {
namespace {

PressButton press_button_of(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return PressButton::Left;
        case Qt::RightButton:
            return PressButton::Right;
        case Qt::MiddleButton:
            return PressButton::Middle;
        default:
            return PressButton::Other;
    }
}

// Acts when a mouse button goes down on a grid button, not on its release. The press is
// taken here so that the button never starts a click of its own; the filter shows it down
// while the mouse button is held, and lets it up however the press ended: by the release,
// or in a modal dialog or a minimised window that the release never reached.
class GridPressFilter final : public QObject {
  public:
    explicit GridPressFilter(TMainForm1& form) : QObject(&form), form_(form) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QPushButton*>(watched);
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                press(button, watched, static_cast<QMouseEvent*>(event)->button());
                return true;
            case QEvent::MouseButtonRelease:
                if (button != nullptr) {
                    button->setDown(false);
                }
                return true;
            default:
                return false;
        }
    }

  private:
    void press(QPushButton* button, QObject* watched, Qt::MouseButton mouse_button) {
        const QPointer<QPushButton> shown(button);
        if (shown) {
            shown->setDown(true);
        }
        form_.BitBtn1MouseDown(watched, mouse_button);
        if (shown && (QGuiApplication::mouseButtons() == Qt::NoButton || !shown->isVisible() ||
                      shown->window()->isMinimized())) {
            shown->setDown(false);
        }
    }

    TMainForm1& form_;
};

}  // namespace

void TMainForm1::install_press_handlers() {
    // The window owns the filter as its child.
    auto* filter = new GridPressFilter(*this);
    for (QPushButton* button : BitBtn) {
        button->installEventFilter(filter);
        // Right presses belong to the press alone and never become a context menu.
        button->setContextMenuPolicy(Qt::PreventContextMenu);
    }
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

void TMainForm1::BitBtn1MouseDown(QObject* sender, Qt::MouseButton button) {
    const auto found = std::find(BitBtn.begin(), BitBtn.end(), sender);
    if (found == BitBtn.end()) {
        return;
    }
    QPushButton* pressed = *found;
    guarded([&] {
        switch (press_path(press_button_of(button), Erase_Button_Mode_Option->isChecked())) {
            case PressPath::Copy:
                Button_Click_Handler_ButtonClick(pressed);
                break;
            case PressPath::Setup:
                Setup_Button_Click_Handler_ButtonClick(pressed);
                break;
            case PressPath::None:
                break;
        }
    });
}

void TMainForm1::Button_Click_Handler_ButtonClick(QPushButton* sender) {
    const ButtonPlace place = place_of(*sender);
    if (caption_of(place.index).isEmpty()) {
        Setup_Button_Click_Handler_ButtonClick(sender);
        return;
    }
    sender->setFocus();
    // The text goes to the clipboard straight from the file; the set-up dialog's text box
    // is not needed as a go-between. Should the memory run out, the clipboard keeps what it
    // held.
    bool copied = false;
    with_memory_for("copy this button's text", [&place, &copied] {
        const std::string text = read_definition(place.file);
        if (!text.empty()) {
            write_clipboard_text(text);
            copied = true;
        }
    });
    if (copied && Paste_After_Button_Press_Option->isChecked()) {
        paste_into_previous_window();
    } else if (AutoMinimise_after_ButtonPress_Option->isChecked()) {
        minimise_application();
    }
}

}  // namespace zd

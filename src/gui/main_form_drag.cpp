#include <QAction>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "core/button_store.h"
#include "core/slot_exchange.h"
#include "gui/main_form.h"
#include "gui/main_form_guard.h"
#include "gui/qt_text.h"

namespace zd {
namespace {

// What a dragged grid button carries: its objectName.
const QString kGridButtonMimeType = QStringLiteral("application/x-zadudeded-grid-button");

// In drag-and-move mode a left press on a grid button starts dragging it at once and never
// reaches the press handler. Installed after the press filter, so it sees the press first.
class GridDragFilter final : public QObject {
  public:
    explicit GridDragFilter(TMainForm1& form) : QObject(&form), form_(form) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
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

  private:
    bool start_drag(QObject* watched, const QMouseEvent& press) {
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr || press.button() != Qt::LeftButton ||
            !form_.Button_DragMove_Mode_Option->isChecked()) {
            return false;
        }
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
    bool accepts(QObject* watched, const QDropEvent& event) const {
        const QMimeData* mime = event.mimeData();
        if (!dragged_ || mime == nullptr || !mime->hasFormat(kGridButtonMimeType) ||
            mime->data(kGridButtonMimeType) != dragged_->objectName().toUtf8() ||
            (event.source() != nullptr && event.source() != dragged_)) {
            return false;
        }
        bool accept = false;
        form_.BitBtn1DragOver(watched, dragged_, accept);
        return accept;
    }

    void answer_drag_over(QObject* watched, QDragMoveEvent& event) const {
        if (accepts(watched, event)) {
            event.setDropAction(Qt::MoveAction);
            event.accept();
        } else {
            event.ignore();
        }
    }

    void take_drop(QObject* watched, QDropEvent& event) {
        if (!accepts(watched, event)) {
            event.ignore();
            return;
        }
        event.setDropAction(Qt::MoveAction);
        event.accept();
        // The exchange runs once the drop has been answered, so an error box never opens
        // inside the drag.
        QTimer::singleShot(0, &form_,
                           [&form = form_, target = QPointer<QObject>(watched),
                            source = QPointer<QObject>(dragged_)] {
                               if (target && source) {
                                   form.BitBtn1DragDrop(target, source);
                               }
                           });
        dragged_.clear();
    }

    TMainForm1& form_;
    QPointer<QPushButton> dragged_;
};

}  // namespace

void TMainForm1::install_drag_handlers() {
    // The window owns the filter as its child.
    auto* filter = new GridDragFilter(*this);
    for (QPushButton* button : BitBtn) {
        button->installEventFilter(filter);
    }
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

void TMainForm1::BitBtn1DragOver(QObject* sender, QObject* source, bool& accept) const {
    const auto is_grid_button = [this](QObject* object) {
        return std::find(BitBtn.begin(), BitBtn.end(), object) != BitBtn.end();
    };
    accept = is_grid_button(sender) && is_grid_button(source);
}

void TMainForm1::BitBtn1DragDrop(QObject* sender, QObject* source) {
    bool grid_buttons = false;
    BitBtn1DragOver(sender, source, grid_buttons);
    if (!grid_buttons) {
        return;
    }
    const ButtonPlace target = place_of(*sender);
    const ButtonPlace from = place_of(*source);
    guarded([&] {
        const ExchangedCaptions captions = Exchange_Button_Slots(
            context_.file_system, context_.data_directory, settings_path(), from.slot, target.slot);
        note_slots_written({from.slot, target.slot});
        // The buttons show what the settings file now holds, whatever they showed before.
        set_caption(target.index, to_qstring(captions.target));
        set_caption(from.index, to_qstring(captions.source));
    });
}

}  // namespace zd

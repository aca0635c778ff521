#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "core/layout_snapshot.h"
#include "gui/first_exposure.h"
#include "gui/main_form.h"
#include "gui/qt_text.h"

namespace zd {

std::vector<QWidget*> TMainForm1::snapshot_components() const {
    std::vector<QWidget*> components{
        First_Button_Group_SpeedButton, Previous_Button_Group_SpeedButton,
        Button_Group_Name_Edit,         Next_Button_Group_SpeedButton,
        Last_Button_Group_SpeedButton,  Button_Group_2_Name_Label,
        Button_Group_3_Name_Label,      Button_Group_4_Name_Label};
    components.insert(components.end(), BitBtn.begin(), BitBtn.end());
    return components;
}

int TMainForm1::client_width() const {
    return width();
}

int TMainForm1::client_height() const {
    return height() - menuBar()->sizeHint().height();
}

void TMainForm1::set_client_width(int width) {
    resize(width, height());
    FormResize();
}

void TMainForm1::set_client_height(int height) {
    resize(width(), height + menuBar()->sizeHint().height());
    FormResize();
}

int TMainForm1::outer_height() const {
    return frameGeometry().height();
}

int TMainForm1::frame_height() const {
    return frameGeometry().height() - geometry().height();
}

// The window manager tells the frame's size only once the window is on screen. Until then an
// outer height is provisional: the window takes it as its inside height, nothing is rescaled
// for it, and it is applied for good when the frame is known (settle_outer_height), so that a
// stored height neither creeps nor shrinks the fonts from one start to the next.
void TMainForm1::set_outer_height(int height) {
    const int frame = frame_height();
    if (frame > 0) {
        pending_outer_height_ = 0;
        resize(width(), height - frame);
        FormResize();
        return;
    }
    if (pending_outer_height_ == 0) {
        laid_out_client_height_ = client_height();
    }
    pending_outer_height_ = height;
    resize_height_without_rescaling(height);
}

void TMainForm1::resize_height_without_rescaling(int height) {
    const bool scaling_was_off = Do_Not_Sale_CheckBox;
    Do_Not_Sale_CheckBox = true;
    resize(width(), height);
    Do_Not_Sale_CheckBox = scaling_was_off;
}

void TMainForm1::apply_pending_outer_height(bool frame_is_final) {
    if (pending_outer_height_ > 0 && (frame_is_final || frame_height() > 0)) {
        const int height = pending_outer_height_;
        pending_outer_height_ = 0;
        settle_outer_height(height);
        remember_normal_frame();
        if (std::exchange(maximise_when_settled_, false)) {
            setWindowState(windowState() | Qt::WindowMaximized);
        }
    }
}

// Maximised only once the restored size is settled: the size the window returns to from the
// maximised state is then the stored one, with its frame.
void TMainForm1::maximise_once_settled() {
    if (pending_outer_height_ > 0) {
        maximise_when_settled_ = true;
    } else {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

QMargins TMainForm1::frame_margins() const {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void TMainForm1::remember_normal_frame() {
    if (windowState() == Qt::WindowNoState && frame_height() > 0) {
        normal_frame_margins_ = frame_margins();
    }
}

// The start's own sizing, which must not count as a user's resize: the controls follow the
// height now known while the fonts stay as loaded, and the base for later rescaling is taken
// again, as if the height had been right from the start.
void TMainForm1::settle_outer_height(int height) {
    resize_height_without_rescaling(height - frame_height());
    Rescale_From_Layout_Snapshot(false);
    Scaling_ListBox.clear();
    Take_Layout_Snapshot();
}

void TMainForm1::settle_outer_height_when_framed() {
    QWindow* window = windowHandle();
    if (pending_outer_height_ == 0 || window == nullptr) {
        return;
    }
    // By the time the window is first on screen, a window manager has framed it or never will.
    call_on_first_exposure(*window, [this] {
        QTimer::singleShot(0, this, [this] { apply_pending_outer_height(true); });
    });
}

void TMainForm1::FormResize() {
    if (!Do_Not_Sale_CheckBox) {
        Rescale_From_Layout_Snapshot();
    }
}

void TMainForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
    apply_pending_outer_height(false);
    remember_normal_frame();
}

void TMainForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    apply_pending_outer_height(false);
    remember_normal_frame();
}

void TMainForm1::Take_Layout_Snapshot() {
    if (!Scaling_ListBox.empty()) {
        return;
    }
    // While the height is provisional the controls are still laid out for the height before.
    const int laid_out_height =
        pending_outer_height_ > 0 ? laid_out_client_height_ : client_height();
    Scaling_ListBox.push_back(snapshot_header(client_width(), laid_out_height));
    for (const QWidget* component : snapshot_components()) {
        const QRect box = component->geometry();
        Scaling_ListBox.push_back(snapshot_line(
            {box.left(), box.width(), box.top(), box.height(), component->font().pointSize()},
            to_utf8(component->objectName())));
    }
}

void TMainForm1::Rescale_From_Layout_Snapshot(bool fonts_too) {
    const auto scale = scale_factors(Scaling_ListBox, client_width(), client_height());
    if (!scale) {
        return;
    }
    const auto components = snapshot_components();
    const std::size_t lines = std::min(components.size(), Scaling_ListBox.size() - 1);
    for (std::size_t k = 0; k < lines; ++k) {
        const auto layout = rescaled_layout(Scaling_ListBox[k + 1], *scale);
        if (!layout) {
            continue;
        }
        QWidget* component = components[k];
        component->setGeometry(layout->left, layout->top, layout->width, layout->height);
        if (!fonts_too) {
            continue;
        }
        QFont font = component->font();
        // Qt refuses a size below one point, which a tiny window would otherwise ask for.
        font.setPointSize(std::max(1, layout->font_size));
        component->setFont(font);
    }
}

int TMainForm1::grid_font_size_at(int width, int height) const {
    const int shown = grid_button(1)->font().pointSize();
    const auto components = snapshot_components();
    const auto first_button = std::find(components.begin(), components.end(), grid_button(1));
    const auto line = static_cast<std::size_t>(first_button - components.begin()) + 1;
    const auto scale = scale_factors(Scaling_ListBox, width, height);
    if (!scale || line >= Scaling_ListBox.size()) {
        return shown;
    }
    const auto layout = rescaled_layout(Scaling_ListBox[line], *scale);
    return layout ? std::max(1, layout->font_size) : shown;
}

}  // namespace zd

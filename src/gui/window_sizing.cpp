#include "gui/window_sizing.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "core/layout_snapshot.h"
#include "gui/first_exposure.h"
#include "gui/qt_text.h"

namespace zd {

WindowSizing::WindowSizing(QMainWindow& window, std::function<std::vector<QWidget*>()> components)
    : window_(window), components_(std::move(components)) {}

int WindowSizing::client_width() const {
    return window_.width();
}

int WindowSizing::client_height() const {
    return window_.height() - window_.menuBar()->sizeHint().height();
}

void WindowSizing::set_client_width(int width) {
    window_.resize(width, window_.height());
    FormResize();
}

void WindowSizing::set_client_height(int height) {
    window_.resize(window_.width(), height + window_.menuBar()->sizeHint().height());
    FormResize();
}

int WindowSizing::outer_height() const {
    return window_.frameGeometry().height();
}

int WindowSizing::frame_height() const {
    return window_.frameGeometry().height() - window_.geometry().height();
}

// The window manager tells the frame's size only once the window is on screen. Until then an
// outer height is provisional: the window takes it as its inside height, nothing is rescaled
// for it, and it is applied for good when the frame is known (settle_outer_height), so that a
// stored height neither creeps nor shrinks the fonts from one start to the next.
void WindowSizing::set_outer_height(int height) {
    const int frame = frame_height();
    if (frame > 0) {
        pending_outer_height_ = 0;
        window_.resize(window_.width(), height - frame);
        FormResize();
        return;
    }
    if (pending_outer_height_ == 0) {
        laid_out_client_height_ = client_height();
    }
    pending_outer_height_ = height;
    resize_height_without_rescaling(height);
}

void WindowSizing::resize_height_without_rescaling(int height) {
    const bool scaling_was_off = Do_Not_Sale_CheckBox;
    Do_Not_Sale_CheckBox = true;
    window_.resize(window_.width(), height);
    Do_Not_Sale_CheckBox = scaling_was_off;
}

void WindowSizing::apply_pending_outer_height(bool frame_is_final) {
    if (pending_outer_height_ > 0 && (frame_is_final || frame_height() > 0)) {
        const int height = pending_outer_height_;
        pending_outer_height_ = 0;
        settle_outer_height(height);
        remember_normal_frame();
        if (std::exchange(maximise_when_settled_, false)) {
            window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
        }
    }
}

// Maximised only once the restored size is settled: the size the window returns to from the
// maximised state is then the stored one, with its frame.
void WindowSizing::maximise_once_settled() {
    maximise_awaited_ = true;
    if (pending_outer_height_ > 0) {
        maximise_when_settled_ = true;
    } else {
        window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
    }
}

QMargins WindowSizing::frame_margins() const {
    const QRect outer = window_.frameGeometry();
    const QRect inner = window_.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void WindowSizing::remember_normal_frame() {
    if (window_.windowState() == Qt::WindowNoState && frame_height() > 0) {
        normal_frame_margins_ = frame_margins();
    }
}

// The start's own sizing, which must not count as a user's resize: the controls follow the
// height now known while the fonts stay as loaded, and the base for later rescaling is taken
// again, as if the height had been right from the start.
void WindowSizing::settle_outer_height(int height) {
    resize_height_without_rescaling(height - frame_height());
    Rescale_From_Layout_Snapshot(false);
    retake_snapshot();
}

void WindowSizing::settle_outer_height_when_framed() {
    QWindow* window = window_.windowHandle();
    if (pending_outer_height_ == 0 || window == nullptr) {
        return;
    }
    // By the time the window is first on screen, a window manager has framed it or never will.
    call_on_first_exposure(*window, [this] {
        QTimer::singleShot(0, &window_, [this] { apply_pending_outer_height(true); });
    });
}

void WindowSizing::FormResize() {
    if (!Do_Not_Sale_CheckBox) {
        Rescale_From_Layout_Snapshot();
    }
}

void WindowSizing::window_resized() {
    FormResize();
    apply_pending_outer_height(false);
    remember_normal_frame();
}

void WindowSizing::window_state_reported() {
    if (maximise_awaited_) {
        maximise_awaited_ = !window_.isMaximized();
        maximise_turned_down_ = maximise_awaited_;
    }
}

void WindowSizing::window_moved() {
    apply_pending_outer_height(false);
    remember_normal_frame();
}

void WindowSizing::retake_snapshot() {
    Scaling_ListBox.clear();
    Take_Layout_Snapshot();
}

void WindowSizing::Take_Layout_Snapshot() {
    if (!Scaling_ListBox.empty()) {
        return;
    }
    // While the height is provisional the controls are still laid out for the height before.
    const int laid_out_height =
        pending_outer_height_ > 0 ? laid_out_client_height_ : client_height();
    Scaling_ListBox.push_back(snapshot_header(client_width(), laid_out_height));
    for (const QWidget* component : components_()) {
        const QRect box = component->geometry();
        Scaling_ListBox.push_back(snapshot_line(
            {box.left(), box.width(), box.top(), box.height(), component->font().pointSize()},
            to_utf8(component->objectName())));
    }
}

void WindowSizing::Rescale_From_Layout_Snapshot(bool fonts_too) {
    const auto scale = scale_factors(Scaling_ListBox, client_width(), client_height());
    if (!scale) {
        return;
    }
    const auto components = components_();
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

int WindowSizing::font_size_at(const QWidget& component, int width, int height) const {
    const int shown = component.font().pointSize();
    const auto components = components_();
    const auto found = std::find(components.begin(), components.end(), &component);
    const auto line = static_cast<std::size_t>(found - components.begin()) + 1;
    const auto scale = scale_factors(Scaling_ListBox, width, height);
    if (!scale || line >= Scaling_ListBox.size()) {
        return shown;
    }
    const auto layout = rescaled_layout(Scaling_ListBox[line], *scale);
    return layout ? std::max(1, layout->font_size) : shown;
}

}  // namespace zd

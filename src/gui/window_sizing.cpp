#include "gui/window_sizing.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "core/layout_snapshot.h"
#include "gui/first_exposure.h"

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
    follow_resize();
}

void WindowSizing::set_client_height(int height) {
    window_.resize(window_.width(), height + window_.menuBar()->sizeHint().height());
    follow_resize();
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
        follow_resize();
        return;
    }
    if (pending_outer_height_ == 0) {
        laid_out_client_height_ = client_height();
    }
    pending_outer_height_ = height;
    resize_height_without_rescaling(height);
}

void WindowSizing::resize_height_without_rescaling(int height) {
    const bool scaling_was_off = scaling_paused_;
    scaling_paused_ = true;
    window_.resize(window_.width(), height);
    scaling_paused_ = scaling_was_off;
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
    rescale_from_snapshot(false);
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

void WindowSizing::follow_resize() {
    if (!scaling_paused_) {
        rescale_from_snapshot();
    }
}

void WindowSizing::window_resized() {
    follow_resize();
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
    snapshot_.reset();
    take_snapshot();
}

void WindowSizing::take_snapshot() {
    if (snapshot_) {
        return;
    }
    // While the height is provisional the controls are still laid out for the height before.
    const int laid_out_height =
        pending_outer_height_ > 0 ? laid_out_client_height_ : client_height();
    LayoutSnapshot taken{client_width(), laid_out_height, {}};
    for (const QWidget* component : components_()) {
        const QRect box = component->geometry();
        taken.controls.push_back(
            {box.left(), box.width(), box.top(), box.height(), component->font().pointSize()});
    }
    snapshot_ = std::move(taken);
}

void WindowSizing::rescale_from_snapshot(bool fonts_too) {
    const auto scale =
        snapshot_ ? scale_factors(*snapshot_, client_width(), client_height()) : std::nullopt;
    if (!scale) {
        return;
    }
    const auto components = components_();
    const std::size_t count = std::min(components.size(), snapshot_->controls.size());
    for (std::size_t k = 0; k < count; ++k) {
        const ControlLayout layout = rescaled_layout(snapshot_->controls[k], *scale);
        QWidget* component = components[k];
        component->setGeometry(layout.left, layout.top, layout.width, layout.height);
        if (!fonts_too) {
            continue;
        }
        QFont font = component->font();
        // Qt refuses a size below one point, which a tiny window would otherwise ask for.
        font.setPointSize(std::max(1, layout.font_size));
        component->setFont(font);
    }
}

int WindowSizing::font_size_at(const QWidget& component, int width, int height) const {
    const int shown = component.font().pointSize();
    const auto components = components_();
    const auto place = static_cast<std::size_t>(
        std::find(components.begin(), components.end(), &component) - components.begin());
    const auto scale = snapshot_ ? scale_factors(*snapshot_, width, height) : std::nullopt;
    if (!scale || place >= snapshot_->controls.size()) {
        return shown;
    }
    return std::max(1, rescaled_layout(snapshot_->controls[place], *scale).font_size);
}

void WindowSizing::fit_client_width(int width) {
    scaling_paused_ = true;
    set_client_width(width);
    retake_snapshot();
    scaling_paused_ = false;
}

ScreenRect WindowSizing::held_to_screens(const ScreenRect& stored) const {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) {
        return stored;
    }
    const auto to_screen_rect = [](const QRect& rect) {
        return ScreenRect{rect.left(), rect.top(), rect.width(), rect.height()};
    };
    std::vector<ScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.push_back(to_screen_rect(screen->availableGeometry()));
    }
    // Widths are the client's, heights the outer ones, as the settings file keeps them.
    const WindowSize minimum{window_.minimumWidth(), window_.minimumHeight() + frame_height()};
    return placed_window_rect(stored, screens, to_screen_rect(primary->availableGeometry()),
                              minimum);
}

StoredGeometry WindowSizing::geometry_to_store(bool positions_known, QPoint start_position,
                                               const QWidget& font_reference) {
    // The geometry written is that of the restored window, also while maximised.
    const bool maximised = window_.isMaximized();
    // A maximised window's frame may differ from the restored one's (no borders), so the
    // restored window's frame is the one last seen on it.
    const QMargins frame = maximised ? normal_frame_margins_ : frame_margins();
    const QRect restored = maximised ? window_.normalGeometry() : window_.geometry();
    if (maximised) {
        window_.showNormal();
    }
    // Without a window manager another program can squeeze the window below its minimum;
    // such a size is not kept for the next start.
    const QSize size = restored.size().expandedTo(window_.minimumSize());
    // A window that cannot learn its position (Wayland) sees 0,0 whatever the compositor did.
    const QPoint position = positions_known
                                ? QPoint(restored.x() - frame.left(), restored.y() - frame.top())
                                : start_position;
    StoredGeometry stored{position.x(), position.y(), size.width(),
                          size.height() + frame.top() + frame.bottom(),
                          // A maximised start that the compositor turned down stays stored for
                          // the desktops that have the state.
                          maximised || maximise_turned_down_, 0};
    if (maximised) {
        stored.font_size = font_size_at(font_reference, restored.width(),
                                        restored.height() - (window_.height() - client_height()));
    }
    return stored;
}

}  // namespace zd

#pragma once

#include <QMargins>
#include <QPoint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/layout_snapshot.h"
#include "core/window_placement.h"

class QMainWindow;
class QWidget;

namespace zd {

// The window as the settings file keeps it: the restored window's outer position, client
// width and outer height, whether it is maximised, and the button font size of the restored
// window when that differs from the shown one (0 when it does not).
struct StoredGeometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximised = false;
    int font_size = 0;
};

// How the main window's controls follow its size: the layout snapshot they are rescaled
// from, and an outer height asked for before the window manager has told the frame's size.
class WindowSizing {
  public:
    // `components`: the controls that follow the size, in the snapshot's fixed order.
    WindowSizing(QMainWindow& window, std::function<std::vector<QWidget*>()> components);

    // Client area, as the designed layout measures it: the window without its menu bar.
    int client_width() const;
    int client_height() const;
    void set_client_width(int width);
    void set_client_height(int height);
    // Outer height: frame, caption and menu included.
    int outer_height() const;
    void set_outer_height(int height);
    int frame_height() const;
    QMargins frame_margins() const;
    // The frame last seen on the restored window.
    QMargins normal_frame_margins() const { return normal_frame_margins_; }

    void maximise_once_settled();
    // The window system reported a change of the window's state.
    void window_state_reported();
    // Whether the window system answered the start's maximising with another state (a
    // compositor without the maximised state, such as a tiling one).
    bool maximise_turned_down() const { return maximise_turned_down_; }
    void settle_outer_height_when_framed();
    void window_resized();
    void window_moved();

    // The controls follow a resize unless scaling is paused.
    void follow_resize();
    void take_snapshot();
    // With `fonts_too` false only the places and sizes follow the window.
    void rescale_from_snapshot(bool fonts_too = true);
    // A new client width the controls do not follow (a change of view), with the snapshot
    // taken anew for it.
    void fit_client_width(int width);
    // The snapshot taken anew from the controls as they are now.
    void retake_snapshot();
    // The font size of `component` at this client size, by the layout snapshot.
    int font_size_at(const QWidget& component, int width, int height) const;

    // The layout snapshot, once taken.
    const std::optional<LayoutSnapshot>& snapshot() const { return snapshot_; }

    // The stored geometry held to the present screens and to the smallest usable window.
    ScreenRect held_to_screens(const ScreenRect& stored) const;
    // The geometry to keep at close; a maximised window is restored for it. `font_reference`
    // is the control whose font the settings file keeps.
    StoredGeometry geometry_to_store(bool positions_known, QPoint start_position,
                                     const QWidget& font_reference);

  private:
    void apply_pending_outer_height(bool frame_is_final);
    void settle_outer_height(int height);
    void resize_height_without_rescaling(int height);
    void remember_normal_frame();

    QMainWindow& window_;
    std::function<std::vector<QWidget*>()> components_;
    // An outer height asked for before the frame was known, and the inside height the
    // controls were laid out for meanwhile.
    int pending_outer_height_ = 0;
    int laid_out_client_height_ = 0;
    bool maximise_when_settled_ = false;
    // The start asked for the maximised state and the window system has not carried it out.
    bool maximise_awaited_ = false;
    bool maximise_turned_down_ = false;
    QMargins normal_frame_margins_;
    bool scaling_paused_ = false;
    std::optional<LayoutSnapshot> snapshot_;
};

}  // namespace zd

#pragma once

#include <QMargins>
#include <functional>
#include <string>
#include <vector>

class QMainWindow;
class QWidget;

namespace zd {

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

    // The controls follow a resize unless scaling is off.
    void FormResize();
    void Take_Layout_Snapshot();
    // With `fonts_too` false only the places and sizes follow the window.
    void Rescale_From_Layout_Snapshot(bool fonts_too = true);
    // The snapshot taken anew from the controls as they are now.
    void retake_snapshot();
    // The font size of `component` at this client size, by the layout snapshot.
    int font_size_at(const QWidget& component, int width, int height) const;

    // The layout snapshot: a header with the client size, then one line per control.
    const std::vector<std::string>& snapshot() const { return Scaling_ListBox; }

    bool Do_Not_Sale_CheckBox = false;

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
    std::vector<std::string> Scaling_ListBox;
};

}  // namespace zd

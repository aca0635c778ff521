#pragma once

#include <QSizeF>
#include <QTimer>
#include <QWidget>

#include "gui/click_tracker.h"

class QPainter;

namespace zd {

// Draws one frame of a picture into the rectangle (0, 0) to its design size.
using PictureDrawing = void (*)(QPainter& painter, int frame);

// A picture drawn from vectors, stretched to the widget's rectangle at any screen scale, that
// reports clicks. A picture with several frames can animate, looping, when asked to.
class PictureBox final : public QWidget {
    Q_OBJECT

  public:
    PictureBox(QWidget* parent, QSizeF design_size, PictureDrawing drawing, int frame_count = 1,
               int frame_interval_ms = 0);

    void start_animation();
    void stop_animation();
    bool is_animating() const { return animation_.isActive(); }
    int frame() const { return frame_; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void next_frame();

    QSizeF design_size_;
    PictureDrawing drawing_;
    int frame_count_;
    int frame_ = 0;
    ClickTracker click_;
    QTimer animation_;
};

}  // namespace zd

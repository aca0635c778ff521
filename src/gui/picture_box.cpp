/*
 * A widget that draws a supplied picture at any size, can animate it, and emits clicked as a
 * button does. paintEvent scales the painter from design_size_ to the widget, so the drawing
 * callback works in design units and is given the current frame. The timer steps frame_ round
 * frame_count_.
 */
#include "gui/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace zd {

PictureBox::PictureBox(QWidget* parent, QSizeF design_size, PictureDrawing drawing, int frame_count,
                       int frame_interval_ms)
    : QWidget(parent), design_size_(design_size), drawing_(drawing), frame_count_(frame_count) {
    animation_.setInterval(frame_interval_ms);
    connect(&animation_, &QTimer::timeout, this, &PictureBox::next_frame);
}

void PictureBox::start_animation() {
    // A picture of one frame has nothing to step through, so the timer stays off.
    if (frame_count_ > 1) {
        animation_.start();
    }
}

void PictureBox::stop_animation() {
    animation_.stop();
}

void PictureBox::next_frame() {
    // With 4 frames, frame_ goes 0, 1, 2, 3, 0.
    frame_ = (frame_ + 1) % frame_count_;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(width() / design_size_.width(), height() / design_size_.height());
    drawing_(painter, frame_);
}

// A click is a left press and release both on the picture, as for a button.
void PictureBox::mousePressEvent(QMouseEvent* event) {
    click_.press(*event);
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // click_ decides whether this release completes a press that began on the widget.
    if (click_.release(*event, rect())) {
        emit clicked();
    }
}

}  // namespace zd

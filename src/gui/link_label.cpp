/*
 * Gives QLabel a clicked signal: a press-release tracker judges each release against the label's
 * rectangle. A helper gives any label the link look.
 */
#include "gui/link_label.h"

#include <QMouseEvent>

namespace zd {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    click_.press(*event);
    // Accepted so the press does not also reach the parent.
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (click_.release(*event, rect())) {
        emit clicked();
    }
}

void set_link_look(QLabel& label) {
    // Edited on a copy and set back whole, keeping the label's other font settings.
    QFont font = label.font();
    font.setUnderline(true);
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label.setPalette(palette);
}

}  // namespace zd

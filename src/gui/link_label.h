#pragma once

#include <QLabel>

#include "gui/click_tracker.h"

namespace zd {

// A label that reports left clicks, for texts that act as links or open something.
class ClickableLabel final : public QLabel {
    Q_OBJECT

  public:
    explicit ClickableLabel(QWidget* parent);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    ClickTracker click_;
};

// Gives a label the look of a link: blue and underlined.
void set_link_look(QLabel& label);

}  // namespace zd

#pragma once

#include <functional>

class QWidget;

namespace zd {

// Gives a widget without a double-click signal (a line edit, a label) one: a left double-click
// on `target` runs `handler` instead of the widget's own double-click behaviour. The relay
// lives as long as the widget.
void on_double_click(QWidget& target, std::function<void()> handler);

}  // namespace zd

#pragma once

class QWidget;

namespace zd {

// Turns SIGTERM and SIGINT (log-out, shut-down, Ctrl+C) into a close request of `window`,
// so they save the settings like any other close.
void close_window_on_termination_signals(QWidget& window);

}  // namespace zd

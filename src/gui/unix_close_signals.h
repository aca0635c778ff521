#pragma once

#include <functional>

class QObject;

namespace zd {

// Turns SIGTERM, SIGINT, SIGHUP and SIGQUIT (log-out, shut-down, Ctrl+C, the starting terminal
// closed, Ctrl+\) into a call of `close` on the event loop, so they save the settings like any
// other close; a signal the program was started ignoring stays ignored. `owner` keeps the
// listener alive.
void close_on_termination_signals(QObject& owner, std::function<void()> close);

}  // namespace zd

#pragma once

#include <functional>

class QObject;

namespace zd {

// Turns SIGTERM and SIGINT (log-out, shut-down, Ctrl+C) into a call of `close` on the event
// loop, so they save the settings like any other close. `owner` keeps the listener alive.
void close_on_termination_signals(QObject& owner, std::function<void()> close);

}  // namespace zd

#pragma once

#include <QWindow>
#include <functional>

namespace zd {

// Calls `exposed` once, the first time `window` is on screen.
void call_on_first_exposure(QWindow& window, std::function<void()> exposed);

}  // namespace zd

#pragma once

#include <chrono>
#include <thread>

namespace zd {

// Polls the condition until it holds or the time is up; whether it held. For waits on the
// window manager or the user's hand that take a moment after a request.
template <typename Condition>
bool settles_within(std::chrono::milliseconds limit, Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace zd

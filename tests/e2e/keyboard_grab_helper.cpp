// Holds the keyboard as a program with a grab does (a screen locker, a game, a remote desktop):
// takes it on the root window, says "holding" on its standard output once it has it, then names
// every other key pressed, one line each, until Escape, which ends it.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>

#include "platform/posix/x11_keyboard.h"
#include "platform/posix/x11_replies.h"

namespace {

constexpr std::uint32_t kEscapeKeysym = 0xff1b;

bool grab_keyboard(xcb_connection_t* connection, xcb_window_t root) {
    const auto reply = zd::owned_reply(
        xcb_grab_keyboard_reply(connection,
                                xcb_grab_keyboard(connection, 0, root, XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                nullptr));
    return reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
}

}  // namespace

int main() {
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0) {
        std::cerr << "no X server\n";
        return 1;
    }
    const xcb_window_t root = zd::first_root(connection.get());
    const auto escape = zd::keycode_of(connection.get(), kEscapeKeysym);
    // A window manager may hold the keyboard a moment while it moves the focus.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!grab_keyboard(connection.get(), root)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            std::cerr << "the keyboard could not be grabbed in 5 s\n";
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::cout << "holding" << std::endl;
    while (const auto event = zd::owned_reply(xcb_wait_for_event(connection.get()))) {
        if ((event->response_type & 0x7f) != XCB_KEY_PRESS) {
            continue;
        }
        const auto keycode = reinterpret_cast<const xcb_key_press_event_t*>(event.get())->detail;
        if (escape && keycode == *escape) {
            return 0;
        }
        std::cout << "pressed " << static_cast<int>(keycode) << std::endl;
    }
    return 1;
}

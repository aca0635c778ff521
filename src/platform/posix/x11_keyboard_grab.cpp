#include "platform/posix/x11_keyboard_grab.h"

#include "platform/posix/x11_replies.h"

namespace zd {

bool x11_keyboard_grabbed_elsewhere(xcb_connection_t* connection, xcb_window_t root) {
    const auto reply = owned_reply(
        xcb_grab_keyboard_reply(connection,
                                xcb_grab_keyboard(connection, 0, root, XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                nullptr));
    if (reply && reply->status == XCB_GRAB_STATUS_SUCCESS) {
        xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
        xcb_flush(connection);
        return false;
    }
    // Frozen by another grab or refused for any other reason: the keyboard is not free either.
    return true;
}

}  // namespace zd

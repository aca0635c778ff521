#include "platform/x11_activation.h"

#include <xcb/xcb.h>

#include "platform/posix/x11_replies.h"

namespace zd {
namespace {

// Whether a window manager runs that takes activation requests.
bool manager_activates(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t active_window) {
    const xcb_atom_t supported = atom_named(connection, "_NET_SUPPORTED");
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == active_window) {
            return true;
        }
    }
    return false;
}

}  // namespace

void activate_x11_window(xcb_connection_t* connection, std::uint32_t window) {
    const ReplyPointer<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    if (!geometry) {
        return;
    }
    const xcb_atom_t active_window = atom_named(connection, "_NET_ACTIVE_WINDOW");
    if (active_window != XCB_ATOM_NONE &&
        manager_activates(connection, geometry->root, active_window)) {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window;
        request.type = active_window;
        request.data.data32[0] = 2;  // from a pager or task bar: on the user's behalf
        request.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, geometry->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
    } else {
        const std::uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    }
    xcb_flush(connection);
}

}  // namespace zd

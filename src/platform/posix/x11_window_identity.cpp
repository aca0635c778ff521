#include "platform/posix/x11_window_identity.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

#include "platform/posix/x11_replies.h"

namespace zd {
namespace {

// The kernel's name of the process's program, readable for every user's processes.
std::string program_of_process(std::string_view process) {
    std::ifstream comm("/proc/" + std::string(process) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

// A window closed meanwhile has nothing to tell; the error is no fault of the toolkit's, so it
// is kept from the toolkit's error log.
ReplyPointer<xcb_get_property_reply_t> property_or_nothing(xcb_connection_t* connection,
                                                           xcb_get_property_cookie_t cookie) {
    xcb_generic_error_t* error = nullptr;
    auto reply = owned_reply(xcb_get_property_reply(connection, cookie, &error));
    std::free(error);
    return reply;
}

}  // namespace

PasteWindowIdentity x11_window_identity(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t pid_atom = atom_named(connection, "_NET_WM_PID");
    const auto pid_cookie =
        xcb_get_property(connection, 0, window, pid_atom, XCB_ATOM_CARDINAL, 0, 1);
    const auto class_cookie =
        xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    PasteWindowIdentity identity;
    const auto pid = property_or_nothing(connection, pid_cookie);
    if (pid && pid->format == 32 && xcb_get_property_value_length(pid.get()) >= 4) {
        identity.process_id = *static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get()));
        identity.program_name = program_of_process(std::to_string(identity.process_id));
    }
    const auto wm_class = property_or_nothing(connection, class_cookie);
    if (wm_class && wm_class->format == 8) {
        // Two texts, each ended by a zero byte: the instance's name and the class's.
        const std::string_view value(
            static_cast<const char*>(xcb_get_property_value(wm_class.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(wm_class.get())));
        const auto end_of_instance = value.find('\0');
        identity.instance_name = std::string(value.substr(0, end_of_instance));
        if (end_of_instance != std::string_view::npos) {
            const std::string_view rest = value.substr(end_of_instance + 1);
            identity.class_name = std::string(rest.substr(0, rest.find('\0')));
        }
    }
    return identity;
}

std::string own_program_name() {
    return program_of_process("self");
}

}  // namespace zd

#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace zd {

// An xcb reply, freed with the C library's free as xcb requires.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> owned_reply(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

inline xcb_atom_t atom_named(xcb_connection_t* connection, std::string_view name) {
    const auto reply = owned_reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window a window property names (such as the root's _NET_ACTIVE_WINDOW); nothing when
// it is not set.
inline std::optional<xcb_window_t> window_property(xcb_connection_t* connection,
                                                   xcb_window_t window, xcb_atom_t property) {
    const auto reply = owned_reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
        return std::nullopt;
    }
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

inline xcb_window_t first_root(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

}  // namespace zd

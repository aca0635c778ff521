#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

namespace zd {

// The key of the keyboard that produces the keysym; nothing when no key on it does.
std::optional<xcb_keycode_t> keycode_of(xcb_connection_t* connection, std::uint32_t keysym);

}  // namespace zd

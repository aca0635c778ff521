#include "platform/posix/x11_keyboard.h"

#include "platform/posix/x11_replies.h"

namespace zd {

std::optional<xcb_keycode_t> keycode_of(xcb_connection_t* connection, std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    const auto mapping = owned_reply(xcb_get_keyboard_mapping_reply(
        connection,
        xcb_get_keyboard_mapping(connection, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr));
    if (!mapping || mapping->keysyms_per_keycode == 0) {
        return std::nullopt;
    }
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int per_key = mapping->keysyms_per_keycode;
    // A key whose unshifted symbol it is comes first: typing it needs no Shift.
    for (int column = 0; column < per_key; ++column) {
        for (int key = 0; key < count; ++key) {
            if (keysyms[key * per_key + column] == keysym) {
                return static_cast<xcb_keycode_t>(first + key);
            }
        }
    }
    return std::nullopt;
}

}  // namespace zd

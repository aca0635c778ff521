#include <xcb/xcb.h>

#include <array>

#include "platform/platform_desktop_keys.h"
#include "platform/posix/x11_keyboard.h"
#include "platform/posix/x11_replies.h"

namespace zd {
namespace {

// A grab holds only for the exact modifiers: CapsLock and NumLock each need one of their own.
constexpr std::array<std::uint16_t, 4> kLockVariants{
    0, kX11LockMask, kX11NumLockMask, static_cast<std::uint16_t>(kX11LockMask | kX11NumLockMask)};

}  // namespace

struct PlatformGlobalHotkey::State {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    bool held = false;
    xcb_keycode_t keycode = 0;
    std::uint16_t modifiers = 0;
    bool down = false;

    void ungrab() {
        for (const std::uint16_t variant : kLockVariants) {
            xcb_ungrab_key(connection, keycode, root,
                           static_cast<std::uint16_t>(modifiers | variant));
        }
        xcb_flush(connection);
    }
};

PlatformGlobalHotkey::PlatformGlobalHotkey(xcb_connection_t* connection)
    : state_(std::make_unique<State>()) {
    state_->connection = connection;
    if (connection != nullptr) {
        state_->root = first_root(connection);
    }
}

PlatformGlobalHotkey::~PlatformGlobalHotkey() {
    release();
}

bool PlatformGlobalHotkey::supported() {
    return state_->connection != nullptr;
}

HotkeyRegistration PlatformGlobalHotkey::hold(const HotkeyChord& chord) {
    release();
    State& state = *state_;
    if (state.connection == nullptr) {
        return HotkeyRegistration::Unsupported;
    }
    const auto keysym = x11_keysym(chord.key);
    const auto keycode = keysym ? keycode_of(state.connection, *keysym) : std::nullopt;
    if (!keycode) {
        return HotkeyRegistration::Taken;
    }
    state.keycode = *keycode;
    state.modifiers = x11_modifier_mask(chord);
    std::array<xcb_void_cookie_t, kLockVariants.size()> grabs{};
    for (std::size_t i = 0; i < kLockVariants.size(); ++i) {
        grabs[i] =
            xcb_grab_key_checked(state.connection, 1, state.root,
                                 static_cast<std::uint16_t>(state.modifiers | kLockVariants[i]),
                                 state.keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    }
    bool refused = false;
    for (const xcb_void_cookie_t grab : grabs) {
        // Another client's grab of the same key answers BadAccess.
        refused =
            static_cast<bool>(owned_reply(xcb_request_check(state.connection, grab))) || refused;
    }
    if (refused) {
        // Ungrabbing gives up only this program's own grabs among the variants.
        state.ungrab();
        return HotkeyRegistration::Taken;
    }
    state.held = true;
    state.down = false;
    return HotkeyRegistration::Registered;
}

void PlatformGlobalHotkey::release() {
    if (state_->held) {
        state_->ungrab();
        state_->held = false;
    }
}

bool PlatformGlobalHotkey::is_press(std::string_view event_type, void* message) {
    State& state = *state_;
    if (!state.held || event_type != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
        return false;
    }
    // Press and release events share one layout.
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (key->detail != state.keycode) {
        return false;
    }
    // The release goes to whichever of the program's windows has the focus.
    if (type == XCB_KEY_RELEASE) {
        state.down = false;
        return false;
    }
    if (key->event != state.root) {
        return false;
    }
    const auto pressed_modifiers =
        static_cast<std::uint16_t>(key->state & 0xff & ~(kX11LockMask | kX11NumLockMask));
    // A key held down repeats its press without a release between: it counts once.
    const bool repeat = state.down;
    state.down = true;
    return pressed_modifiers == state.modifiers && !repeat;
}

}  // namespace zd

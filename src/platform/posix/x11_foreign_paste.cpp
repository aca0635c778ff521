#include <dlfcn.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/paste_target.h"
#include "platform/platform_desktop_keys.h"
#include "platform/posix/x11_keyboard.h"
#include "platform/posix/x11_keyboard_grab.h"
#include "platform/posix/x11_replies.h"
#include "platform/posix/x11_window_identity.h"
#include "platform/settle_wait.h"
#include "platform/x11_activation.h"

namespace zd {
namespace {

// How long the window manager and the user's hand are given before the keystroke is sent.
constexpr std::chrono::milliseconds kSettleTime(1000);

// The XTest library's two entry points, from the copy the system has; null when it has none.
struct XTestLibrary {
    xcb_extension_t* id = nullptr;
    decltype(&xcb_test_fake_input) fake_input = nullptr;
};

const XTestLibrary& xtest_library() {
    static const XTestLibrary library = [] {
        XTestLibrary loaded;
        // Kept loaded for the life of the process.
        void* handle = dlopen("libxcb-xtest.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (handle != nullptr) {
            loaded.id = static_cast<xcb_extension_t*>(dlsym(handle, "xcb_test_id"));
            loaded.fake_input = reinterpret_cast<decltype(&xcb_test_fake_input)>(
                dlsym(handle, "xcb_test_fake_input"));
        }
        return loaded.id != nullptr && loaded.fake_input != nullptr ? loaded : XTestLibrary{};
    }();
    return library;
}

}  // namespace

struct PlatformForeignWindowPaste::State {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t active_window_atom = XCB_ATOM_NONE;
    std::uint32_t own_id_base = 0;
    std::uint32_t own_id_mask = 0;
    std::string own_program = own_program_name();
    xcb_window_t last_foreign = XCB_WINDOW_NONE;
    // Who owned it when it was active: its id alone may name another program's window later.
    PasteWindowIdentity remembered;

    // Every window this connection made carries the connection's resource-id base.
    bool is_own(xcb_window_t window) const { return (window & ~own_id_mask) == own_id_base; }

    void follow_active_window() {
        const auto active = window_property(connection, root, active_window_atom);
        if (active && *active != XCB_WINDOW_NONE && !is_own(*active)) {
            last_foreign = *active;
            // Its end is announced, so that a new window given the same id is never taken for it.
            // A window closed meanwhile is no fault of the toolkit's, so the error is dropped.
            const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_discard_reply(connection, xcb_change_window_attributes_checked(
                                              connection, last_foreign, XCB_CW_EVENT_MASK, &mask)
                                              .sequence);
            remembered = x11_window_identity(connection, last_foreign);
        }
    }

    void forget_if_destroyed(xcb_window_t window) {
        if (window == last_foreign) {
            last_foreign = XCB_WINDOW_NONE;
        }
    }

    std::optional<PasteRefusal> refusal(xcb_window_t target, bool check_keyboard) const {
        if (target == XCB_WINDOW_NONE) {
            return PasteRefusal::WindowGone;
        }
        return paste_refusal({exists(target), remembered, x11_window_identity(connection, target),
                              check_keyboard && x11_keyboard_grabbed_elsewhere(connection, root)},
                             own_program);
    }

    // A window closed meanwhile is an answer, not a fault to put in the toolkit's error log.
    bool exists(xcb_window_t window) const {
        xcb_generic_error_t* error = nullptr;
        const auto attributes = owned_reply(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, window), &error));
        std::free(error);
        return static_cast<bool>(attributes);
    }

    bool is_active(xcb_window_t window) const {
        if (window_property(connection, root, active_window_atom) == window) {
            return true;
        }
        const auto focus = owned_reply(
            xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        return focus && focus->focus == window;
    }

    bool buttons_released() const {
        const auto pointer = owned_reply(
            xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr));
        constexpr std::uint16_t kAnyButton = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 |
                                             XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4 |
                                             XCB_BUTTON_MASK_5;
        return !pointer || (pointer->mask & kAnyButton) == 0;
    }

    void send_key(std::uint8_t type, xcb_keycode_t keycode) const {
        xtest_library().fake_input(connection, type, keycode, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0,
                                   0, 0);
    }
};

PlatformForeignWindowPaste::PlatformForeignWindowPaste(xcb_connection_t* connection)
    : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.connection = connection;
    if (connection == nullptr) {
        return;
    }
    state.root = first_root(connection);
    state.active_window_atom = atom_named(connection, "_NET_ACTIVE_WINDOW");
    state.own_id_base = xcb_get_setup(connection)->resource_id_base;
    state.own_id_mask = xcb_get_setup(connection)->resource_id_mask;
    // The root's property changes tell when the active window changes; the toolkit's own
    // selection on the root is kept.
    const auto attributes = owned_reply(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, state.root), nullptr));
    const std::uint32_t mask = (attributes ? attributes->your_event_mask : 0U) |
                               std::uint32_t{XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_change_window_attributes(connection, state.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    state.follow_active_window();
}

PlatformForeignWindowPaste::~PlatformForeignWindowPaste() = default;

bool PlatformForeignWindowPaste::supported() {
    return state_->connection != nullptr;
}

void PlatformForeignWindowPaste::observe(std::string_view event_type, void* message) {
    State& state = *state_;
    if (state.connection == nullptr || event_type != "xcb_generic_event_t") {
        return;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (change->window == state.root && change->atom == state.active_window_atom) {
                state.follow_active_window();
            }
            break;
        }
        case XCB_DESTROY_NOTIFY:
            state.forget_if_destroyed(
                reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            break;
        default:
            break;
    }
}

ForeignPasteResult PlatformForeignWindowPaste::paste_into_remembered(const HotkeyChord& keystroke) {
    const State& state = *state_;
    if (state.connection == nullptr) {
        return ForeignPasteResult::Unsupported;
    }
    const XTestLibrary& library = xtest_library();
    const xcb_query_extension_reply_t* xtest =
        library.id != nullptr ? xcb_get_extension_data(state.connection, library.id) : nullptr;
    if (xtest == nullptr || xtest->present == 0) {
        return ForeignPasteResult::Unsupported;
    }
    const xcb_window_t target = state.last_foreign;
    if (const auto refused = state.refusal(target, false)) {
        return paste_result_of(*refused);
    }
    // A press acts while the mouse button is still down; the keystroke waits for its release
    // so that the other program sees no button held with it.
    settles_within(kSettleTime, [&state] { return state.buttons_released(); });
    activate_x11_window(state.connection, target);
    if (!settles_within(kSettleTime, [&state, target] { return state.is_active(target); })) {
        // Typed anywhere else the keystroke could do harm; the text stays on the clipboard.
        return ForeignPasteResult::WindowGone;
    }

    std::vector<xcb_keycode_t> modifiers;
    const auto add_modifier = [&](bool wanted, std::uint32_t keysym) {
        if (const auto keycode = wanted ? keycode_of(state.connection, keysym) : std::nullopt) {
            modifiers.push_back(*keycode);
        }
    };
    add_modifier(keystroke.ctrl, kX11ControlKeysym);
    add_modifier(keystroke.shift, kX11ShiftKeysym);
    add_modifier(keystroke.alt, kX11AltKeysym);
    add_modifier(keystroke.meta, kX11MetaKeysym);
    const auto keysym = x11_keysym(keystroke.key);
    const auto key = keysym ? keycode_of(state.connection, *keysym) : std::nullopt;
    if (!key) {
        return ForeignPasteResult::Unsupported;
    }
    // Asked once more at the last moment: the window may have closed while it was activated, and
    // a grab taken meanwhile would take the keystroke.
    if (const auto refused = state.refusal(target, true)) {
        return paste_result_of(*refused);
    }
    for (const xcb_keycode_t modifier : modifiers) {
        state.send_key(XCB_KEY_PRESS, modifier);
    }
    state.send_key(XCB_KEY_PRESS, *key);
    state.send_key(XCB_KEY_RELEASE, *key);
    std::for_each(modifiers.rbegin(), modifiers.rend(),
                  [&state](xcb_keycode_t modifier) { state.send_key(XCB_KEY_RELEASE, modifier); });
    xcb_flush(state.connection);
    return ForeignPasteResult::Pasted;
}

}  // namespace zd

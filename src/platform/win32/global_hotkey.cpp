#include <windows.h>

#include "platform/platform_desktop_keys.h"

namespace zd {
namespace {

// The thread's own hotkey id: WM_HOTKEY names it.
constexpr int kHotkeyId = 1;
// A held key sends one WM_HOTKEY, not one for each repeat (MOD_NOREPEAT).
constexpr UINT kNoRepeat = 0x4000;

}  // namespace

struct PlatformGlobalHotkey::State {
    bool held = false;
};

PlatformGlobalHotkey::PlatformGlobalHotkey(xcb_connection_t* /*connection*/)
    : state_(std::make_unique<State>()) {}

PlatformGlobalHotkey::~PlatformGlobalHotkey() {
    release();
}

bool PlatformGlobalHotkey::supported() {
    return true;
}

HotkeyRegistration PlatformGlobalHotkey::hold(const HotkeyChord& chord) {
    release();
    const auto virtual_key = windows_virtual_key(chord.key);
    // Registered for the thread rather than a window: WM_HOTKEY arrives in its queue whichever
    // window the program shows.
    if (!virtual_key ||
        RegisterHotKey(nullptr, kHotkeyId, windows_hotkey_modifiers(chord) | kNoRepeat,
                       *virtual_key) == 0) {
        return HotkeyRegistration::Taken;
    }
    state_->held = true;
    return HotkeyRegistration::Registered;
}

void PlatformGlobalHotkey::release() {
    if (state_->held) {
        UnregisterHotKey(nullptr, kHotkeyId);
        state_->held = false;
    }
}

bool PlatformGlobalHotkey::is_press(std::string_view event_type, void* message) {
    if (!state_->held ||
        (event_type != "windows_dispatcher_MSG" && event_type != "windows_generic_MSG")) {
        return false;
    }
    const auto* msg = static_cast<const MSG*>(message);
    return msg->message == WM_HOTKEY && msg->wParam == kHotkeyId;
}

}  // namespace zd

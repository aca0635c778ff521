#include <windows.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "platform/platform_desktop_keys.h"
#include "platform/settle_wait.h"

namespace zd {
namespace {

// How long Windows and the user's hand are given before the keystroke is sent.
constexpr std::chrono::milliseconds kSettleTime(1000);

bool is_own(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

INPUT key_input(WORD virtual_key, bool up, bool extended) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtual_key;
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0U) | (extended ? KEYEVENTF_EXTENDEDKEY : 0U);
    return input;
}

}  // namespace

struct PlatformForeignWindowPaste::State {
    HWND last_foreign = nullptr;
};

PlatformForeignWindowPaste::PlatformForeignWindowPaste(xcb_connection_t* /*connection*/)
    : state_(std::make_unique<State>()) {
    // Started from another program's window, that one is where the user came from.
    if (HWND foreground = GetForegroundWindow(); foreground != nullptr && !is_own(foreground)) {
        state_->last_foreign = foreground;
    }
}

PlatformForeignWindowPaste::~PlatformForeignWindowPaste() = default;

bool PlatformForeignWindowPaste::supported() {
    return true;
}

void PlatformForeignWindowPaste::observe(std::string_view event_type, void* message) {
    if (event_type != "windows_generic_MSG") {
        return;
    }
    const auto* msg = static_cast<const MSG*>(message);
    // Activated, a window of this program is told which window lost the activation to it.
    if (msg->message != WM_ACTIVATE || LOWORD(msg->wParam) == WA_INACTIVE) {
        return;
    }
    auto* previous = reinterpret_cast<HWND>(msg->lParam);
    if (previous != nullptr && !is_own(previous)) {
        state_->last_foreign = GetAncestor(previous, GA_ROOT);
    }
}

ForeignPasteResult PlatformForeignWindowPaste::paste_into_remembered(const HotkeyChord& keystroke) {
    const HWND target = state_->last_foreign;
    const auto key = windows_virtual_key(keystroke.key);
    if (target == nullptr || IsWindow(target) == 0 || !key) {
        return ForeignPasteResult::WindowGone;
    }
    // A press acts while the mouse button is still down; the keystroke waits for its release
    // so that the other program sees no button held with it.
    settles_within(kSettleTime, [] {
        return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0 &&
               (GetAsyncKeyState(VK_RBUTTON) & 0x8000) == 0;
    });
    if (IsIconic(target) != 0) {
        ShowWindow(target, SW_RESTORE);
    }
    SetForegroundWindow(target);
    if (!settles_within(kSettleTime, [target] { return GetForegroundWindow() == target; })) {
        // Typed anywhere else the keystroke could do harm; the text stays on the clipboard.
        return ForeignPasteResult::WindowGone;
    }
    std::vector<WORD> modifiers;
    for (const auto& [wanted, modifier] :
         {std::pair{keystroke.ctrl, VK_CONTROL}, std::pair{keystroke.shift, VK_SHIFT},
          std::pair{keystroke.alt, VK_MENU}, std::pair{keystroke.meta, VK_LWIN}}) {
        if (wanted) {
            modifiers.push_back(static_cast<WORD>(modifier));
        }
    }
    const bool extended = windows_extended_key(keystroke.key);
    std::vector<INPUT> inputs;
    for (const WORD modifier : modifiers) {
        inputs.push_back(key_input(modifier, false, false));
    }
    inputs.push_back(key_input(static_cast<WORD>(*key), false, extended));
    inputs.push_back(key_input(static_cast<WORD>(*key), true, extended));
    std::for_each(modifiers.rbegin(), modifiers.rend(),
                  [&inputs](WORD modifier) { inputs.push_back(key_input(modifier, true, false)); });
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    return ForeignPasteResult::Pasted;
}

}  // namespace zd

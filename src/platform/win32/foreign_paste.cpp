#include <windows.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/paste_target.h"
#include "platform/platform_desktop_keys.h"
#include "platform/settle_wait.h"
#include "platform/win32/window_identity.h"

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
    std::string own_program = own_program_file_name();
    HWND last_foreign = nullptr;
    // Who owned it when it was active: Windows may hand its handle to a new window once it closes.
    PasteWindowIdentity remembered;

    void remember(HWND window) {
        last_foreign = window;
        remembered = windows_window_identity(window);
    }

    // Windows lets no program hold the keyboard from others as X does, so there is no grab to ask
    // about.
    std::optional<PasteRefusal> refusal() const {
        if (last_foreign == nullptr) {
            return PasteRefusal::WindowGone;
        }
        return paste_refusal(
            {IsWindow(last_foreign) != 0, remembered, windows_window_identity(last_foreign), false},
            own_program);
    }
};

PlatformForeignWindowPaste::PlatformForeignWindowPaste(xcb_connection_t* /*connection*/)
    : state_(std::make_unique<State>()) {
    // Started from another program's window, that one is where the user came from.
    if (HWND foreground = GetForegroundWindow(); foreground != nullptr && !is_own(foreground)) {
        state_->remember(foreground);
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
        state_->remember(GetAncestor(previous, GA_ROOT));
    }
}

ForeignPasteResult PlatformForeignWindowPaste::paste_into_remembered(const HotkeyChord& keystroke) {
    const State& state = *state_;
    const HWND target = state.last_foreign;
    if (const auto refused = state.refusal()) {
        return paste_result_of(*refused);
    }
    const auto key = windows_virtual_key(keystroke.key);
    if (!key) {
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
    // Asked once more at the last moment: the window may have closed while it was activated.
    if (const auto refused = state.refusal()) {
        return paste_result_of(*refused);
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

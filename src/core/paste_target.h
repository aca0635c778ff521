#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ports.h"

namespace zd {

// What tells one program's window from another's, read when the window is remembered and again
// before the paste: a window id the system hands to a new window once the old one has closed
// names another program's window.
struct PasteWindowIdentity {
    std::uint64_t process_id = 0;  // 0 when the window does not tell
    std::string instance_name;     // X: WM_CLASS's first part; empty where there is none
    std::string class_name;        // X: WM_CLASS's second part; Windows: the window class
    std::string program_name;      // the file name of the process's program; empty when unknown

    bool operator==(const PasteWindowIdentity&) const = default;
};

// What is known about the remembered window just before it would be typed into.
struct PasteTargetState {
    bool still_exists = false;
    PasteWindowIdentity remembered;
    PasteWindowIdentity now;
    bool keyboard_grabbed_elsewhere = false;
};

// Why nothing is typed into the remembered window.
enum class PasteRefusal {
    WindowGone,       // closed, or its id now names another window
    Palette,          // a window of a copy of this program: the keystroke would edit its names
    KeyboardGrabbed,  // another program holds the keyboard and would take the keystroke
};

// Whether a window belongs to a copy of this program, whose own program file is named
// `own_program_name` (perhaps renamed); names compare without letter case or ".exe".
bool is_palette_window(const PasteWindowIdentity& window, std::string_view own_program_name);

// Nothing when the keystroke may be sent to the remembered window.
std::optional<PasteRefusal> paste_refusal(const PasteTargetState& target,
                                          std::string_view own_program_name);

// What a refusal means to the one who asked for the paste.
ForeignPasteResult paste_result_of(PasteRefusal refusal);

}  // namespace zd

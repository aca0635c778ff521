#pragma once

#include <string_view>

#include "core/hotkey_chord.h"

namespace zd {

// The keystroke that pastes into the window the user came from: Ctrl+V for most programs,
// Shift+Insert for terminals.
enum class PasteKeystroke { CtrlV, ShiftInsert };

inline constexpr std::string_view kPasteKeystrokeCtrlV = "Ctrl+V";
inline constexpr std::string_view kPasteKeystrokeShiftInsert = "Shift+Insert";

// As the settings file stores it; any other text is the default, Ctrl+V.
PasteKeystroke paste_keystroke_named(std::string_view text);
std::string_view paste_keystroke_name(PasteKeystroke keystroke);
HotkeyChord paste_keystroke_chord(PasteKeystroke keystroke);

}  // namespace zd

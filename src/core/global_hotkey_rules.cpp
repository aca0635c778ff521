/*
 * Decides whether a chord may be the global hotkey and words a refusal. The checks run in a fixed
 * order and the first one that fails names the reason, so a bare key that is also a program key is
 * reported as TakenFromTyping.
 */
#include "core/global_hotkey_rules.h"

#include <algorithm>

#include "core/paste_keystroke.h"

namespace zd {

std::optional<HotkeyRefusal> global_hotkey_refusal(const HotkeyChord& chord,
                                                   std::span<const HotkeyChord> program_keys) {
    if (!usable_as_global_hotkey(chord)) {
        return HotkeyRefusal::TakenFromTyping;
    }
    // Both paste keystrokes are refused, whichever one the paste uses.
    if (chord == paste_keystroke_chord(PasteKeystroke::CtrlV) ||
        chord == paste_keystroke_chord(PasteKeystroke::ShiftInsert)) {
        return HotkeyRefusal::PasteKey;
    }
    if (std::ranges::find(program_keys, chord) != program_keys.end()) {
        return HotkeyRefusal::ProgramKey;
    }
    return std::nullopt;
}

std::string global_hotkey_refusal_message(HotkeyRefusal refusal, std::string_view key) {
    // Each case below adds its reason to this prefix; a value outside the enumeration gets the
    // prefix alone.
    std::string message = "The key " + std::string(key) + " cannot be a global hotkey: ";
    switch (refusal) {
        case HotkeyRefusal::TakenFromTyping:
            return message +
                   "it would be taken from typing in every program. Hold Ctrl, Alt or Meta with "
                   "it, or choose a function key.";
        case HotkeyRefusal::ProgramKey:
            return message + "Zadudeded uses it for one of its own menus or commands.";
        case HotkeyRefusal::PasteKey:
            return message +
                   "it pastes in every program, and Zadudeded sends it to paste after a button "
                   "press.";
    }
    return message;
}

}  // namespace zd

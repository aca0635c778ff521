#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/hotkey_chord.h"

namespace zd {

// Why a chord cannot be the global hotkey.
enum class HotkeyRefusal {
    TakenFromTyping,  // no Ctrl, Alt or Meta and no function key: it would swallow typing
    ProgramKey,       // one of the program's own menu or command keys
    PasteKey,         // a paste keystroke: taken from every program, and sent by the paste
};

// Nothing when `chord` may be the global hotkey; `program_keys` are the program's own keys.
std::optional<HotkeyRefusal> global_hotkey_refusal(const HotkeyChord& chord,
                                                   std::span<const HotkeyChord> program_keys);

// The warning that names the refused key, as its portable text shows it.
std::string global_hotkey_refusal_message(HotkeyRefusal refusal, std::string_view key);

}  // namespace zd

/*
 * Turns a portable chord text such as "Ctrl+Alt+Z" into a HotkeyChord, and maps its key and
 * modifiers to X11 keysyms and masks and to Windows virtual-key codes and hotkey flags. Letters
 * and digits map by their character and function keys by their number. Every other key goes
 * through one shared table of named keys, so both platforms resolve a name the same way.
 * parse_hotkey_chord accepts a key only when both mappings find it, so any chord it returns can be
 * grabbed on either system.
 */
#include "core/hotkey_chord.h"

#include <algorithm>
#include <array>

namespace zd {
namespace {

// One table row: a portable name with its X11 keysym, its Windows virtual-key code and whether
// Windows sends it as an extended key.
struct NamedKey {
    std::string_view name;
    std::uint32_t keysym;
    std::uint32_t virtual_key;  // 0: Windows has none
    bool extended;
};

// Keys other than letters, digits and function keys, by their portable names.
constexpr std::array kNamedKeys{
    NamedKey{"Ins", 0xff63, 0x2D, true},     NamedKey{"Del", 0xffff, 0x2E, true},
    NamedKey{"Home", 0xff50, 0x24, true},    NamedKey{"End", 0xff57, 0x23, true},
    NamedKey{"PgUp", 0xff55, 0x21, true},    NamedKey{"PgDown", 0xff56, 0x22, true},
    NamedKey{"Left", 0xff51, 0x25, true},    NamedKey{"Up", 0xff52, 0x26, true},
    NamedKey{"Right", 0xff53, 0x27, true},   NamedKey{"Down", 0xff54, 0x28, true},
    NamedKey{"Space", 0x20, 0x20, false},    NamedKey{"Esc", 0xff1b, 0x1B, false},
    NamedKey{"Tab", 0xff09, 0x09, false},    NamedKey{"Backspace", 0xff08, 0x08, false},
    NamedKey{"Return", 0xff0d, 0x0D, false}, NamedKey{"Enter", 0xff8d, 0x0D, true},
    NamedKey{"Print", 0xff61, 0x2C, true},   NamedKey{"Pause", 0xff13, 0x13, false},
    NamedKey{",", 0x2c, 0xBC, false},        NamedKey{".", 0x2e, 0xBE, false},
    NamedKey{"/", 0x2f, 0xBF, false},        NamedKey{";", 0x3b, 0xBA, false},
    NamedKey{"'", 0x27, 0xDE, false},        NamedKey{"[", 0x5b, 0xDB, false},
    NamedKey{"]", 0x5d, 0xDD, false},        NamedKey{"\\", 0x5c, 0xDC, false},
    NamedKey{"-", 0x2d, 0xBD, false},        NamedKey{"=", 0x3d, 0xBB, false},
    NamedKey{"`", 0x60, 0xC0, false},
};

// Linear, case-sensitive search by exact name, so "home" finds nothing. Each name appears once in
// the table; null when absent.
const NamedKey* named_key(std::string_view key) {
    const auto* found = std::find_if(kNamedKeys.begin(), kNamedKeys.end(),
                                     [key](const NamedKey& named) { return named.name == key; });
    return found == kNamedKeys.end() ? nullptr : found;
}

// The number n of a function key "Fn", from 1 to 35 as X11 names them; 0 for any other key.
int function_key_number(std::string_view key) {
    // Only two or three characters can name F1 to F35. "F0" and "F99" pass this check and fail the
    // range test below, and "F05" reads as 5.
    if (key.size() < 2 || key.size() > 3 || key.front() != 'F') {
        return 0;
    }
    int number = 0;
    for (const char digit : key.substr(1)) {
        if (digit < '0' || digit > '9') {
            return 0;
        }
        number = number * 10 + (digit - '0');
    }
    return number >= 1 && number <= 35 ? number : 0;
}

// Only upper-case ASCII letters and digits count, so a lower-case "z" has no mapping anywhere and
// is rejected.
bool single_letter_or_digit(std::string_view key) {
    return key.size() == 1 &&
           ((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9'));
}

}  // namespace

// Peels "Modifier+" prefixes off the front while more than one character is left, then checks the
// rest as the key. Example: "Ctrl+Shift+F5" sets ctrl and shift and leaves "F5". "Ctrl+" leaves
// "", which no mapping names, so that text is rejected.
std::optional<HotkeyChord> parse_hotkey_chord(std::string_view portable) {
    HotkeyChord chord;
    std::string_view rest = portable;
    // A "+" that ends the text, or stands alone, is the key itself.
    while (rest.size() > 1) {
        const auto plus = rest.find('+');
        if (plus == std::string_view::npos || plus == 0) {
            break;
        }
        const std::string_view modifier = rest.substr(0, plus);
        bool* flag = modifier == "Ctrl"    ? &chord.ctrl
                     : modifier == "Alt"   ? &chord.alt
                     : modifier == "Shift" ? &chord.shift
                     : modifier == "Meta"  ? &chord.meta
                                           : nullptr;
        // An unknown or lower-case modifier name, or one given twice as in "Ctrl+Ctrl+A", rejects
        // the whole text.
        if (flag == nullptr || *flag) {
            return std::nullopt;
        }
        *flag = true;
        rest.remove_prefix(plus + 1);
    }
    // Both systems must name the key, so F25 to F35, which only X11 names, are rejected here.
    if (!x11_keysym(rest) || !windows_virtual_key(rest)) {
        return std::nullopt;
    }
    chord.key = std::string(rest);
    return chord;
}

// Shift alone or no modifier passes only with a function key: "Shift+F3" is usable, "Shift+A" is
// not.
bool usable_as_global_hotkey(const HotkeyChord& chord) {
    return chord.ctrl || chord.alt || chord.meta || function_key_number(chord.key) != 0;
}

std::optional<std::uint32_t> x11_keysym(std::string_view key) {
    if (single_letter_or_digit(key)) {
        // Letters are grabbed by their lower-case keysym, the one a key's first column holds.
        const char c = key[0];
        // Example: "Q" gives 'q' (0x71), and digits map to their own ASCII code.
        return static_cast<std::uint32_t>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (const int number = function_key_number(key)) {
        // F1 gives 0xffbe and each later key the next value, so F12 gives 0xffbe + 11 = 0xffc9.
        return 0xffbe + static_cast<std::uint32_t>(number - 1);
    }
    if (const NamedKey* named = named_key(key)) {
        return named->keysym;
    }
    return std::nullopt;
}

// The lock bits kX11LockMask and kX11NumLockMask are never set here; they are added per grab.
std::uint16_t x11_modifier_mask(const HotkeyChord& chord) {
    return static_cast<std::uint16_t>((chord.shift ? 0x01 : 0) | (chord.ctrl ? 0x04 : 0) |
                                      (chord.alt ? 0x08 : 0) | (chord.meta ? 0x40 : 0));
}

std::optional<std::uint32_t> windows_virtual_key(std::string_view key) {
    if (single_letter_or_digit(key)) {
        // Letters and digits use their upper-case ASCII code, so "A" gives 0x41.
        return static_cast<std::uint32_t>(key[0]);
    }
    // Windows names function keys up to F24.
    if (const int number = function_key_number(key); number != 0 && number <= 24) {
        // F1 gives 0x70, so F24 gives 0x70 + 23 = 0x87.
        return 0x70 + static_cast<std::uint32_t>(number - 1);
    }
    if (const NamedKey* named = named_key(key)) {
        return named->virtual_key;
    }
    return std::nullopt;
}

std::uint32_t windows_hotkey_modifiers(const HotkeyChord& chord) {
    return (chord.alt ? 0x1U : 0U) | (chord.ctrl ? 0x2U : 0U) | (chord.shift ? 0x4U : 0U) |
           (chord.meta ? 0x8U : 0U);
}

// False for letters, digits, function keys and unknown names, none of which the table lists.
bool windows_extended_key(std::string_view key) {
    const NamedKey* named = named_key(key);
    return named != nullptr && named->extended;
}

}  // namespace zd

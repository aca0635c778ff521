#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zd {

// One key with its modifiers, as a portable key-sequence text names it ("Ctrl+Alt+Z").
struct HotkeyChord {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool meta = false;
    std::string key;  // the key's portable name: "Z", "F12", "PgUp", ","

    bool operator==(const HotkeyChord&) const = default;
};

// Nothing when the text is not one chord of a key both X11 and Windows can name.
std::optional<HotkeyChord> parse_hotkey_chord(std::string_view portable);

// A key taken from every program must not swallow ordinary typing: it needs Ctrl, Alt or
// Meta, or must be a function key.
bool usable_as_global_hotkey(const HotkeyChord& chord);

// The X11 keysym of the chord's key; nothing for a key without one.
std::optional<std::uint32_t> x11_keysym(std::string_view key);
// The X11 modifier mask of the chord (Shift, Control, Mod1 for Alt, Mod4 for Meta).
std::uint16_t x11_modifier_mask(const HotkeyChord& chord);
// The X11 masks of CapsLock and NumLock: a grab holds for each combination of them.
inline constexpr std::uint16_t kX11LockMask = 0x02;
inline constexpr std::uint16_t kX11NumLockMask = 0x10;
// X11 keysyms of the modifier keys a synthetic keystroke presses.
inline constexpr std::uint32_t kX11ControlKeysym = 0xffe3;
inline constexpr std::uint32_t kX11ShiftKeysym = 0xffe1;
inline constexpr std::uint32_t kX11AltKeysym = 0xffe9;
inline constexpr std::uint32_t kX11MetaKeysym = 0xffeb;

// The Windows virtual-key code of the chord's key; nothing for a key without one.
std::optional<std::uint32_t> windows_virtual_key(std::string_view key);
// The chord's RegisterHotKey modifiers (MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_WIN).
std::uint32_t windows_hotkey_modifiers(const HotkeyChord& chord);
// Keys that Windows sends as extended (the navigation block), which SendInput must flag.
bool windows_extended_key(std::string_view key);

}  // namespace zd

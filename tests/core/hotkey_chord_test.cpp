/*
 * Tests the hotkey chord layer. parse_hotkey_chord turns portable text such as Ctrl+Alt+Z into a
 * HotkeyChord of four modifier flags and a key name, and usable_as_global_hotkey judges that
 * chord. Separate functions map key names to X11 keysyms, Windows virtual keys and the
 * extended-key flag, and map modifiers to an X11 mask and Windows hotkey flags. The two paste
 * keystrokes are stored by name and typed as chords through the same tables.
 */
#include "core/hotkey_chord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/paste_keystroke.h"

namespace zd {
namespace {

// Takes the flags in the struct's order (ctrl, alt, shift, meta), whatever order the text used.
HotkeyChord chord(bool ctrl, bool alt, bool shift, bool meta, std::string_view key) {
    return {ctrl, alt, shift, meta, std::string(key)};
}

TEST(HotkeyChord, ParsesPortableTextInAnyModifierOrder) {
    struct Case {
        std::string_view text;
        std::optional<HotkeyChord> parsed;
    };
    // The order of modifiers in the text does not matter. The whole text fails if it has a
    // repeated or unknown modifier, a missing key, two chords, a lower-case letter, F0, F36 or
    // Menu.
    const std::vector<Case> cases = {
        {"Ctrl+Alt+Z", chord(true, true, false, false, "Z")},
        {"Alt+Ctrl+Z", chord(true, true, false, false, "Z")},
        {"Meta+Shift+F12", chord(false, false, true, true, "F12")},
        {"F5", chord(false, false, false, false, "F5")},
        {"Ctrl+PgDown", chord(true, false, false, false, "PgDown")},
        {"Ctrl+,", chord(true, false, false, false, ",")},
        {"Ctrl++", std::nullopt},  // "+" has no key of its own on most layouts: refused
        {"Ctrl+Alt+5", chord(true, true, false, false, "5")},
        {"", std::nullopt},
        {"Ctrl+", std::nullopt},
        {"Ctrl+Ctrl+Z", std::nullopt},
        {"Hyper+Z", std::nullopt},
        {"Ctrl+Z, Ctrl+X", std::nullopt},  // a sequence of two chords
        {"Ctrl+z", std::nullopt},          // portable text names letters in upper case
        {"Ctrl+F0", std::nullopt},
        {"Ctrl+F36", std::nullopt},
        {"Ctrl+Menu", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_hotkey_chord(c.text), c.parsed) << c.text;
    }
}

TEST(HotkeyChord, AGlobalKeyNeedsAModifierOtherThanShiftOrAFunctionKey) {
    struct Case {
        std::string_view text;
        bool usable;
    };
    // Ctrl, Alt or Meta make any key usable, including Space, and a function key is usable alone
    // or with Shift. A plain key, Shift with a key that is not a function key, and Space alone are
    // all refused.
    const std::vector<Case> cases = {
        {"Ctrl+Alt+Z", true}, {"Meta+V", true},     {"Alt+F4", true},   {"F9", true},
        {"Shift+F24", true},  {"Z", false},         {"Shift+Z", false}, {"Space", false},
        {"Shift+Ins", false}, {"Ctrl+Space", true},
    };
    for (const Case& c : cases) {
        const auto parsed = parse_hotkey_chord(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(usable_as_global_hotkey(*parsed), c.usable) << c.text;
    }
}

// The codes are those of the X11 keysym list and of the Windows virtual keys.
TEST(HotkeyChord, KeysMapToX11KeysymsAndWindowsVirtualKeys) {
    struct Case {
        std::string_view key;
        std::optional<std::uint32_t> keysym;
        std::optional<std::uint32_t> virtual_key;
        bool extended;
    };
    // A key may have a keysym but no virtual key, as F25 does, or neither, as Menu and lower-case
    // a do. Return and Enter share a virtual key and differ only in the keysym and the extended
    // flag.
    const std::vector<Case> cases = {
        {"A", 0x61, 0x41, false},
        {"Z", 0x7a, 0x5A, false},
        {"0", 0x30, 0x30, false},
        {"9", 0x39, 0x39, false},
        {"F1", 0xffbe, 0x70, false},
        {"F12", 0xffc9, 0x7B, false},
        {"F24", 0xffd5, 0x87, false},
        {"F25", 0xffd6, std::nullopt, false},
        {"Ins", 0xff63, 0x2D, true},
        {"Del", 0xffff, 0x2E, true},
        {"PgUp", 0xff55, 0x21, true},
        {"Left", 0xff51, 0x25, true},
        {"Space", 0x20, 0x20, false},
        {"Esc", 0xff1b, 0x1B, false},
        {"Return", 0xff0d, 0x0D, false},
        {"Enter", 0xff8d, 0x0D, true},
        {"Print", 0xff61, 0x2C, true},
        {",", 0x2c, 0xBC, false},
        {"`", 0x60, 0xC0, false},
        {"\\", 0x5c, 0xDC, false},
        {"Menu", std::nullopt, std::nullopt, false},
        {"a", std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(x11_keysym(c.key), c.keysym) << c.key;
        EXPECT_EQ(windows_virtual_key(c.key), c.virtual_key) << c.key;
        EXPECT_EQ(windows_extended_key(c.key), c.extended) << c.key;
    }
}

TEST(HotkeyChord, ModifiersMapToX11MasksAndWindowsHotkeyFlags) {
    struct Case {
        std::string_view text;
        std::uint16_t x11_mask;
        std::uint32_t windows_flags;
    };
    // The full-chord row is the bitwise OR of the single-modifier rows: 0x01|0x04|0x08|0x40 is
    // 0x4d and 0x4|0x2|0x1|0x8 is 0xF.
    const std::vector<Case> cases = {
        {"F1", 0x00, 0x0},     {"Shift+F1", 0x01, 0x4}, {"Ctrl+F1", 0x04, 0x2},
        {"Alt+F1", 0x08, 0x1}, {"Meta+F1", 0x40, 0x8},  {"Ctrl+Alt+Shift+Meta+F1", 0x4d, 0xF},
    };
    for (const Case& c : cases) {
        const auto parsed = parse_hotkey_chord(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(x11_modifier_mask(*parsed), c.x11_mask) << c.text;
        EXPECT_EQ(windows_hotkey_modifiers(*parsed), c.windows_flags) << c.text;
    }
}

TEST(PasteKeystroke, StoredNamesRoundTripAndAnythingElseIsCtrlV) {
    EXPECT_EQ(paste_keystroke_named("Shift+Insert"), PasteKeystroke::ShiftInsert);
    // Names must match exactly, so a change of case or the shorter spelling Shift+Ins falls back
    // to CtrlV, just as empty and unknown text do.
    for (const std::string_view other : {"Ctrl+V", "", "shift+insert", "Shift+Ins", "junk"}) {
        EXPECT_EQ(paste_keystroke_named(other), PasteKeystroke::CtrlV) << other;
    }
    // Turning each keystroke into its name and back gives the same keystroke.
    for (const PasteKeystroke keystroke : {PasteKeystroke::CtrlV, PasteKeystroke::ShiftInsert}) {
        EXPECT_EQ(paste_keystroke_named(paste_keystroke_name(keystroke)), keystroke);
    }
    // The keystrokes are typed through the same key tables as the hotkey.
    EXPECT_EQ(paste_keystroke_chord(PasteKeystroke::CtrlV), *parse_hotkey_chord("Ctrl+V"));
    EXPECT_EQ(paste_keystroke_chord(PasteKeystroke::ShiftInsert), *parse_hotkey_chord("Shift+Ins"));
}

}  // namespace
}  // namespace zd

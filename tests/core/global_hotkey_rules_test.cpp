/*
 * Checks which chords are refused as global hotkeys and the warning given for each refusal. The
 * first test parses each chord text and asks global_hotkey_refusal, given the program's own keys,
 * for no refusal or for a specific one. The second test checks that every warning opens with the
 * same sentence naming the key.
 */
#include "core/global_hotkey_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zd {
namespace {

struct RefusalCase {
    std::string key;
    std::optional<HotkeyRefusal> refusal;
};

TEST(GlobalHotkeyRules, KeysThatWouldBeTakenFromTypingOrFromTheProgramAreRefused) {
    // Both texts must parse, because the results are dereferenced without a check; a chord equal
    // to one of these is refused as ProgramKey.
    const std::vector<HotkeyChord> program_keys = {*parse_hotkey_chord("Alt+F"),
                                                   *parse_hotkey_chord("Ctrl+F")};
    // Plain letters, with or without Shift, and Shift+Ins count as typing, and Ctrl+V is the paste
    // key. Adding Ctrl or Alt to a chord that is not a program key lets it through, as with
    // Ctrl+Shift+V and Alt+G.
    const std::vector<RefusalCase> cases = {
        {"Ctrl+Alt+Z", std::nullopt},
        {"F12", std::nullopt},
        {"Alt+G", std::nullopt},
        {"Ctrl+Shift+V", std::nullopt},
        {"Z", HotkeyRefusal::TakenFromTyping},
        {"Shift+Z", HotkeyRefusal::TakenFromTyping},
        {"Shift+Ins", HotkeyRefusal::TakenFromTyping},
        {"Ctrl+V", HotkeyRefusal::PasteKey},
        {"Alt+F", HotkeyRefusal::ProgramKey},
        {"Ctrl+F", HotkeyRefusal::ProgramKey},
    };
    for (const auto& c : cases) {
        const auto chord = parse_hotkey_chord(c.key);
        ASSERT_TRUE(chord) << c.key;
        EXPECT_EQ(global_hotkey_refusal(*chord, program_keys), c.refusal) << c.key;
    }
}

TEST(GlobalHotkeyRules, EachWarningNamesTheKey) {
    for (const auto refusal :
         {HotkeyRefusal::TakenFromTyping, HotkeyRefusal::ProgramKey, HotkeyRefusal::PasteKey}) {
        const std::string message = global_hotkey_refusal_message(refusal, "Ctrl+V");
        // rfind with a start position of 0 can only match at the very beginning, so a result of 0
        // means the message begins with the prefix.
        EXPECT_EQ(message.rfind("The key Ctrl+V cannot be a global hotkey: ", 0), 0U) << message;
    }
}

}  // namespace
}  // namespace zd

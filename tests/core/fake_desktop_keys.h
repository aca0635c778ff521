#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/ports.h"

namespace zd::testing {

// A global key that other programs may hold already; records what it holds.
class FakeGlobalHotkey final : public GlobalHotkey {
  public:
    bool session_offers_keys = true;
    std::set<std::string> taken_by_others;  // chords by their key names, as "Ctrl+Alt+Z"
    std::optional<HotkeyChord> held;
    // Stands for the system's event of a press of the key held.
    int press_message = 0;

    bool supported() override { return session_offers_keys; }
    HotkeyRegistration hold(const HotkeyChord& chord) override {
        held.reset();
        if (!session_offers_keys) {
            return HotkeyRegistration::Unsupported;
        }
        if (taken_by_others.count(name_of(chord)) != 0) {
            return HotkeyRegistration::Taken;
        }
        held = chord;
        return HotkeyRegistration::Registered;
    }
    void release() override { held.reset(); }
    bool is_press(std::string_view /*event_type*/, void* message) override {
        return held && message == &press_message;
    }

    static std::string name_of(const HotkeyChord& chord) {
        std::string name;
        for (const auto& [on, modifier] :
             {std::pair{chord.ctrl, "Ctrl+"}, std::pair{chord.alt, "Alt+"},
              std::pair{chord.shift, "Shift+"}, std::pair{chord.meta, "Meta+"}}) {
            if (on) {
                name += modifier;
            }
        }
        return name + chord.key;
    }
};

// Records the keystrokes it was asked to type into the remembered window.
class FakeForeignWindowPaste final : public ForeignWindowPaste {
  public:
    bool session_allows = true;
    bool window_gone = false;
    // The window is a copy of the program's, or another program holds the keyboard.
    bool refused = false;
    std::vector<HotkeyChord> pasted;

    bool supported() override { return session_allows; }
    void observe(std::string_view /*event_type*/, void* /*message*/) override {}
    ForeignPasteResult paste_into_remembered(const HotkeyChord& keystroke) override {
        if (!session_allows) {
            return ForeignPasteResult::Unsupported;
        }
        if (window_gone) {
            return ForeignPasteResult::WindowGone;
        }
        if (refused) {
            return ForeignPasteResult::Refused;
        }
        pasted.push_back(keystroke);
        return ForeignPasteResult::Pasted;
    }
};

}  // namespace zd::testing

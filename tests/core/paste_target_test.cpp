/*
 * Checks when a paste into a remembered window may go ahead. paste_refusal compares the window's
 * identity as remembered with its identity now, whether it still exists and whether the keyboard
 * is grabbed elsewhere. is_palette_window recognizes windows of any copy of this program, and
 * paste_result_of maps each refusal to the reported result.
 */
#include "core/paste_target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zd {
namespace {

// The identity of another program's window, with the same name in every name field.
const PasteWindowIdentity kEditor{4242, "kate", "kate", "kate"};

struct RefusalCase {
    std::string name;
    PasteTargetState target;
    std::optional<PasteRefusal> refusal;
};

// The baseline in which nothing changed: the window still exists, its identity is unchanged and
// the keyboard is free.
PasteTargetState editor_target() {
    return {true, kEditor, kEditor, false};
}

class PasteRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PasteRefusalTest, SendsOnlyToTheUnchangedWindowOfAnotherProgram) {
    EXPECT_EQ(paste_refusal(GetParam().target, "plet"), GetParam().refusal);
}

std::vector<RefusalCase> refusal_cases() {
    // Copies the baseline and applies one change, so each case differs from it in a single way.
    const auto changed = [](auto change) {
        PasteTargetState target = editor_target();
        change(target);
        return target;
    };
    return {
        {"Unchanged", editor_target(), std::nullopt},
        {"Closed", changed([](auto& target) { target.still_exists = false; }),
         PasteRefusal::WindowGone},
        {"IdTakenByAnotherProcess", changed([](auto& target) { target.now.process_id = 5151; }),
         PasteRefusal::WindowGone},
        {"IdTakenByAnotherClass", changed([](auto& target) { target.now.class_name = "xterm"; }),
         PasteRefusal::WindowGone},
        {"IdTakenByAnotherInstance",
         changed([](auto& target) { target.now.instance_name = "kwrite"; }),
         PasteRefusal::WindowGone},
        {"IdTakenByAnotherProgram",
         changed([](auto& target) { target.now.program_name = "xterm"; }),
         PasteRefusal::WindowGone},
        {"PropertiesNoLongerReadable", changed([](auto& target) { target.now = {}; }),
         PasteRefusal::WindowGone},
        {"AnotherPaletteCopy", changed([](auto& target) {
             // Both identities match here, so only the palette check can refuse.
             target.remembered = target.now = {777, "plet", "plet", "plet"};
         }),
         PasteRefusal::Palette},
        {"KeyboardGrabbedElsewhere",
         changed([](auto& target) { target.keyboard_grabbed_elsewhere = true; }),
         PasteRefusal::KeyboardGrabbed},
        {"ClosedWhileTheKeyboardIsGrabbed", changed([](auto& target) {
             // A vanished window outranks a grabbed keyboard when both hold.
             target.still_exists = false;
             target.keyboard_grabbed_elsewhere = true;
         }),
         PasteRefusal::WindowGone},
    };
}

// Test-name suffixes come from each case's name field, which holds only letters.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& tested) {
    return tested.param.name;
}

INSTANTIATE_TEST_SUITE_P(RememberedWindow, PasteRefusalTest, ::testing::ValuesIn(refusal_cases()),
                         case_name<RefusalCase>);

struct PaletteCase {
    std::string name;
    PasteWindowIdentity window;
    std::string own_program;
    bool palette;
};

class PaletteWindowTest : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(PaletteWindowTest, KnowsTheWindowsOfEveryCopy) {
    EXPECT_EQ(is_palette_window(GetParam().window, GetParam().own_program), GetParam().palette);
}

// A match on any one field suffices: class, instance or program file, case-insensitively and with
// or without ".exe", or the fixed desktop entry name. Names must match whole, and with nothing
// known nothing matches.
INSTANTIATE_TEST_SUITE_P(
    Names, PaletteWindowTest,
    ::testing::Values(
        PaletteCase{"ToolkitClassOfTheProgramFile", {1, "plet", "Plet", ""}, "plet", true},
        PaletteCase{"DesktopEntryName", {1, "", "zadudeded", ""}, "plet", true},
        PaletteCase{"ProgramFileOnly", {1, "", "", "plet"}, "plet", true},
        PaletteCase{"WindowsProgramFile", {1, "", "Qt6QWindowIcon", "PLET.EXE"}, "plet.exe", true},
        PaletteCase{"RenamedCopyOfThisProgram", {1, "snips", "Snips", "snips"}, "snips", true},
        PaletteCase{
            "RenamedCopyByItsDesktopEntry", {1, "", "", "zadudeded.exe"}, "snips.exe", true},
        PaletteCase{"AnotherProgram", {1, "kate", "kate", "kate"}, "plet", false},
        PaletteCase{
            "NameThatOnlyBeginsTheSame", {1, "pletter", "Pletter", "pletter"}, "plet", false},
        PaletteCase{"NothingKnown", {0, "", "", ""}, "plet", false},
        PaletteCase{"NothingKnownOfOwnProgram", {1, "kate", "kate", "kate"}, "", false}),
    case_name<PaletteCase>);

// WindowGone keeps its own result, while the palette and keyboard refusals both become Refused.
TEST(PasteResult, RefusalsLeaveTheTextOnTheClipboardUnsent) {
    EXPECT_EQ(paste_result_of(PasteRefusal::WindowGone), ForeignPasteResult::WindowGone);
    EXPECT_EQ(paste_result_of(PasteRefusal::Palette), ForeignPasteResult::Refused);
    EXPECT_EQ(paste_result_of(PasteRefusal::KeyboardGrabbed), ForeignPasteResult::Refused);
}

}  // namespace
}  // namespace zd

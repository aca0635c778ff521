/*
 * Tests the auto-run start-up operations against a FakeRegistry and a ScriptedPrompter: enable,
 * disable, the location check and the option click. The FakeRegistry stands in for the registry.
 * The ScriptedPrompter records every message box and answers questions from a queue. Each test
 * builds an AutoRunContext from these two, a host system, the run key's path and the executable's
 * path, calls one operation, then checks its result, the value left under the run key and the
 * exact box texts, kinds and buttons. Most cases work under the user's root only; the last group
 * adds the key under the machine's root, sometimes read-only, to check how entries there are
 * found, moved and removed.
 */
#include "core/auto_run.h"

#include <gtest/gtest.h>

#include <cctype>
#include <deque>

#include "core/app_error.h"
#include "core/file_helpers.h"
#include "fake_registry.h"
#include "scripted_prompter.h"

namespace zd {
namespace {

using testing::FakeRegistry;
using testing::ScriptedPrompter;

class AutoRunTest : public ::testing::Test {
  protected:
    // Each call builds a new context over the fixture's shared registry and prompter, so
    // successive calls in one test see each other's writes and boxes; only the host wording
    // varies, Windows by default.
    AutoRunContext context(HostSystem host = HostSystem::Windows) {
        return {{registry, prompter, host}, std::string(kWindowsRunKeyPath), executable};
    }

    // Dereferences without a check, so a test calls it only once the run key exists under the
    // user's root.
    const FakeRegistry::Values& run_values() const { return *registry.values(kWindowsRunKeyPath); }

    // Reads the entry's text by value name, defaulting to the executable's file name; at() throws
    // when no such value exists, which fails the test.
    std::string stored(std::string_view name = "plet.exe") const {
        return run_values().at(std::string(name)).text;
    }

    // Built from parts, so the same test holds where paths use "\" and where they use "/".
    const std::filesystem::path executable =
        std::filesystem::path("/opt") / "Zadudeded Tools" / "plet.exe";
    // The form expected both in the registry and in messages, so comparisons hold whatever
    // separator the platform's display form uses.
    const std::string executable_text = display_path(executable);

    FakeRegistry registry;
    ScriptedPrompter prompter;
};

// The value name is the bare file name and the data is the displayed path, unquoted even though it
// holds a space; exactly one information box follows.
TEST_F(AutoRunTest, EnableWritesTheFullPathUnquotedUnderTheFileNameAndSaysSo) {
    registry.add_key(kWindowsRunKeyPath);
    EXPECT_TRUE(Enable_Auto_Run(context()));
    EXPECT_EQ(stored(), executable_text);
    EXPECT_EQ(prompter.texts(),
              std::vector<std::string>{
                  "This program (plet.exe) will now run automatically at Windows Start-Up."});
    EXPECT_EQ(prompter.boxes[0].kind, MessageKind::Information);
}

// Enable does not create a missing key: it returns false with a single error box and no success
// message.
TEST_F(AutoRunTest, EnableWithoutTheKeyShowsOnlyTheErrorBox) {
    EXPECT_FALSE(Enable_Auto_Run(context()));
    ASSERT_EQ(prompter.boxes.size(), 1U);
    EXPECT_EQ(prompter.boxes[0].kind, MessageKind::Error);
}

// The second call finds nothing to remove yet still returns true with the same message, so
// disabling can be repeated.
TEST_F(AutoRunTest, DisableRemovesTheEntryAndSaysSoEvenWhenItWasAlreadyGone) {
    registry.set_string(kWindowsRunKeyPath, "plet.exe", executable_text);
    EXPECT_TRUE(Disable_Auto_Run(context()));
    EXPECT_TRUE(run_values().empty());
    EXPECT_TRUE(Disable_Auto_Run(context()));
    const std::string said =
        "This program (plet.exe) will now no-longer run automatically at Windows Start-Up.";
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{said, said}));
}

// Only the wording changes with the host; the same key path is used under Linux.
TEST_F(AutoRunTest, LinuxMessagesNameTheDesktopStartUp) {
    registry.add_key(kWindowsRunKeyPath);
    EXPECT_TRUE(Enable_Auto_Run(context(HostSystem::Linux)));
    EXPECT_TRUE(Disable_Auto_Run(context(HostSystem::Linux)));
    EXPECT_EQ(
        prompter.texts(),
        (std::vector<std::string>{
            "This program (plet.exe) will now run automatically at Desktop Start-Up.",
            "This program (plet.exe) will now no-longer run automatically at Desktop Start-Up."}));
}

// A value under another file name is not this program's entry: the check returns false, shows
// nothing and leaves that value as it was.
TEST_F(AutoRunTest, CheckWithoutAnEntryIsFalseAndSilent) {
    registry.add_key(kWindowsRunKeyPath);
    registry.set_string(kWindowsRunKeyPath, "plet_old_name.exe", executable_text);
    EXPECT_FALSE(Check_Auto_Run_Location(context()));
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(stored("plet_old_name.exe"), executable_text) << "another name's entry is kept";
}

TEST_F(AutoRunTest, CheckWithoutTheKeyIsFalseAndSilent) {
    EXPECT_FALSE(Check_Auto_Run_Location(context()));
    EXPECT_TRUE(prompter.boxes.empty());
}

// The comparison ignores letter case, and a matching entry is left as stored rather than rewritten
// in the current case.
TEST_F(AutoRunTest, CheckAcceptsTheSamePathInAnotherLetterCase) {
    std::string other_case = executable_text;
    for (char& c : other_case) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    registry.set_string(kWindowsRunKeyPath, "plet.exe", other_case);
    EXPECT_TRUE(Check_Auto_Run_Location(context()));
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(stored(), other_case);
}

TEST_F(AutoRunTest, CheckOffersToUpdateAnEntryHoldingAnotherPath) {
    // Compared verbatim, with its CRLF breaks and column spacing, so any change to the program's
    // wording breaks this test.
    const std::string expected_question =
        "The directory / path settings required to make this program (plet.exe)\r\n"
        "run automatically at Windows Start-up do not match where the program \r\n"
        "is currently being run from.\r\n\r\n"
        " Old      = D:\\Old Place\\plet.exe\r\n"
        " Current = " +
        executable_text +
        "\r\n\r\n"
        "Do you want to update the Windows Registry to reflect the programs current locaton ?";
    struct Case {
        MessageButton answer;
        std::string stored_after;
        std::vector<std::string> texts;
    };
    // Yes rewrites the entry to the current path and adds the usual enable message; No keeps the
    // old path and shows nothing after the question. The check returns true either way, since an
    // entry exists.
    const std::vector<Case> cases{
        {MessageButton::Yes,
         executable_text,
         {expected_question,
          "This program (plet.exe) will now run automatically at Windows Start-Up."}},
        {MessageButton::No, "D:\\Old Place\\plet.exe", {expected_question}},
    };
    for (const auto& c : cases) {
        // A fresh registry and prompter per case keep the boxes and stored values of one answer
        // from reaching the next.
        FakeRegistry fresh_registry;
        ScriptedPrompter answering({c.answer});
        fresh_registry.set_string(kWindowsRunKeyPath, "plet.exe", "D:\\Old Place\\plet.exe");
        const AutoRunContext ctx{{fresh_registry, answering, HostSystem::Windows},
                                 std::string(kWindowsRunKeyPath),
                                 executable};
        EXPECT_TRUE(Check_Auto_Run_Location(ctx));
        EXPECT_EQ(fresh_registry.values(kWindowsRunKeyPath)->at("plet.exe").text, c.stored_after);
        EXPECT_EQ(answering.texts(), c.texts);
        EXPECT_EQ(answering.boxes[0].kind, MessageKind::Warning);
        EXPECT_EQ(answering.boxes[0].buttons, (std::vector{MessageButton::Yes, MessageButton::No}));
    }
}

// With writes garbled, the answer Yes is followed by a second box of the error kind, yet the check
// still reports true because an entry was found.
TEST_F(AutoRunTest, CheckIsTrueEvenWhenTheUpdateFails) {
    registry.set_string(kWindowsRunKeyPath, "plet.exe", "D:\\Old\\plet.exe");
    registry.garble_writes = true;
    ScriptedPrompter answering({MessageButton::Yes});
    const AutoRunContext ctx{
        {registry, answering, HostSystem::Windows}, std::string(kWindowsRunKeyPath), executable};
    EXPECT_TRUE(Check_Auto_Run_Location(ctx));
    ASSERT_EQ(answering.boxes.size(), 2U);
    EXPECT_EQ(answering.boxes[1].kind, MessageKind::Error);
}

// A value that is not a string raises AppError from the check itself, before any box is shown.
TEST_F(AutoRunTest, CheckOfANonStringEntryRaisesInvalidDataType) {
    registry.set_other(kWindowsRunKeyPath, "plet.exe", 4);
    EXPECT_THROW(Check_Auto_Run_Location(context()), AppError);
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(AutoRunTest, OptionClickChangesTheCheckMarkOnlyWhenTheOperationSucceeds) {
    // checked is the state before the click: unchecked means the click enables, checked means it
    // disables. expected is the resulting check mark, which stays as it was when the operation
    // fails; a disable without the key keeps it checked. Each case shows exactly one box, success
    // or error.
    struct Case {
        const char* name;
        bool key_exists;
        bool checked;
        bool expected;
    };
    const Case cases[] = {
        {"enable", true, false, true},
        {"disable", true, true, false},
        {"enable fails", false, false, false},
        {"disable fails", false, true, true},
    };
    for (const auto& c : cases) {
        FakeRegistry fresh_registry;
        ScriptedPrompter silent;
        if (c.key_exists) {
            fresh_registry.set_string(kWindowsRunKeyPath, "plet.exe", executable_text);
        }
        const AutoRunContext ctx{{fresh_registry, silent, HostSystem::Windows},
                                 std::string(kWindowsRunKeyPath),
                                 executable};
        EXPECT_EQ(Auto_Run_at_Windows_Startup_OptionClick(ctx, c.checked), c.expected) << c.name;
        EXPECT_EQ(silent.boxes.size(), 1U) << c.name;
    }
}

// A refused write surfaces as AppError through the click instead of being turned into an error
// box.
TEST_F(AutoRunTest, OptionClickLetsARefusedWriteRaiseWithoutABox) {
    registry.add_key(kWindowsRunKeyPath);
    registry.refuse_writes = true;
    EXPECT_THROW(Auto_Run_at_Windows_Startup_OptionClick(context(), false), AppError);
    EXPECT_TRUE(prompter.boxes.empty());
}

// An entry an older copy left under the machine's root: found, moved to the user's root when
// pointed at this copy, and removed with the option where rights allow; a standard user's
// refusal (the root opens for reading only) is faked through the port.
TEST_F(AutoRunTest, MachineWideEntryOfAnOlderCopy) {
    // The three ways the table reaches a machine-wide entry: the location check, a disable, and a
    // click while checked.
    enum class Action { Check, Disable, ClickChecked };
    const std::string old_path = "D:\\Old\\plet.exe";
    const std::string question =
        "The directory / path settings required to make this program (plet.exe)\r\n"
        "run automatically at Windows Start-up do not match where the program \r\n"
        "is currently being run from.\r\n\r\n"
        " Old      = D:\\Old\\plet.exe\r\n"
        " Current = " +
        executable_text +
        "\r\n\r\n"
        "Do you want to update the Windows Registry to reflect the programs current locaton ?";
    const std::string enabled =
        "This program (plet.exe) will now run automatically at Windows Start-Up.";
    const std::string disabled =
        "This program (plet.exe) will now no-longer run automatically at Windows Start-Up.";
    // Expected text when the machine root refuses removal; the loop also requires an error box
    // whenever a case's only text equals it.
    const std::string kept =
        "Error: The required Registry Key settings \r\n"
        "could not be removed from the Windows Registry.  \r\n\r\n"
        "An older copy of this program made them for every user of this PC, \r\n"
        "and only an administrator may remove them.  \r\n\r\n"
        " Error Key   = HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\r\n"
        " Error Item  = plet.exe\r\n\r\n"
        "Until they are removed, the program still runs automatically at Windows Start-Up.";
    // Read-only machine entries holding this path still count as found. An old machine entry
    // answered Yes is copied to the user's root and removed from the machine's root where that
    // root allows it. A denied disable returns false but still removes the user's entry. A denied
    // click leaves the mark checked.
    struct Case {
        const char* name;
        std::string user_before;     // empty: no value
        std::string machine_before;  // empty: no value
        bool machine_read_only;
        Action action;
        std::deque<MessageButton> answers;
        bool result;
        std::string user_after;
        std::string machine_after;
        std::vector<std::string> texts;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"found with this path", "", executable_text, false, Action::Check, {},
         true, "", executable_text, {}},
        {"found read-only", "", executable_text, true, Action::Check, {},
         true, "", executable_text, {}},
        {"another path, Yes: moved to the user", "", old_path, false, Action::Check,
         {MessageButton::Yes}, true, executable_text, "", {question, enabled}},
        {"another path, Yes, denied: quietly kept", "", old_path, true, Action::Check,
         {MessageButton::Yes}, true, executable_text, old_path, {question, enabled}},
        {"another path, No", "", old_path, false, Action::Check, {MessageButton::No},
         true, "", old_path, {question}},
        {"the user's entry comes first", executable_text, old_path, false, Action::Check, {},
         true, executable_text, old_path, {}},
        {"disable removes both", executable_text, executable_text, false, Action::Disable, {},
         true, "", "", {disabled}},
        {"disable removes the machine's", "", executable_text, false, Action::Disable, {},
         true, "", "", {disabled}},
        {"disable denied names the key", "", executable_text, true, Action::Disable, {},
         false, "", executable_text, {kept}},
        {"disable denied, the user's gone", executable_text, executable_text, true,
         Action::Disable, {}, false, "", executable_text, {kept}},
        {"nothing machine-wide, read-only", executable_text, "", true, Action::Disable, {},
         true, "", "", {disabled}},
        {"denied keeps the check mark", "", executable_text, true, Action::ClickChecked, {},
         true, "", executable_text, {kept}},
        {"removed clears the check mark", "", executable_text, false, Action::ClickChecked, {},
         false, "", "", {disabled}},
    };
    // clang-format on
    for (const auto& c : cases) {
        FakeRegistry fresh;
        ScriptedPrompter answering(c.answers);
        // Both roots get the key up front, so every difference between cases comes from the values
        // and the read-only flag.
        fresh.add_key(kWindowsRunKeyPath, RegistryRoot::CurrentUser);
        fresh.add_key(kWindowsRunKeyPath, RegistryRoot::LocalMachine);
        if (!c.user_before.empty()) {
            fresh.set_string(kWindowsRunKeyPath, "plet.exe", c.user_before);
        }
        if (!c.machine_before.empty()) {
            fresh.set_string(kWindowsRunKeyPath, "plet.exe", c.machine_before,
                             RegistryRoot::LocalMachine);
        }
        if (c.machine_read_only) {
            fresh.read_only.insert(RegistryRoot::LocalMachine);
        }
        const AutoRunContext ctx{
            {fresh, answering, HostSystem::Windows}, std::string(kWindowsRunKeyPath), executable};
        bool result = false;
        switch (c.action) {
            case Action::Check:
                result = Check_Auto_Run_Location(ctx);
                break;
            case Action::Disable:
                result = Disable_Auto_Run(ctx);
                break;
            case Action::ClickChecked:
                result = Auto_Run_at_Windows_Startup_OptionClick(ctx, true);
                break;
        }
        EXPECT_EQ(result, c.result) << c.name;
        // Reads plet.exe under one root, giving an empty string when absent, the same convention
        // as the table's before and after columns.
        const auto value_in = [&](RegistryRoot root) {
            const auto& values = *fresh.values(kWindowsRunKeyPath, root);
            const auto value = values.find("plet.exe");
            return value == values.end() ? std::string() : value->second.text;
        };
        EXPECT_EQ(value_in(RegistryRoot::CurrentUser), c.user_after) << c.name;
        EXPECT_EQ(value_in(RegistryRoot::LocalMachine), c.machine_after) << c.name;
        EXPECT_EQ(answering.texts(), c.texts) << c.name;
        if (c.texts.size() == 1 && c.texts[0] == kept) {
            EXPECT_EQ(answering.boxes[0].kind, MessageKind::Error) << c.name;
        }
        // Every key the operation opened must be closed again, on the denied and moved paths as
        // well.
        EXPECT_EQ(fresh.open_keys, 0) << c.name;
    }
}

// The type check also covers the machine root, and holds even when that root opens only for
// reading.
TEST_F(AutoRunTest, MachineWideEntryOfAnotherTypeIsInvalidData) {
    registry.add_key(kWindowsRunKeyPath);
    registry.set_other(kWindowsRunKeyPath, "plet.exe", 4, RegistryRoot::LocalMachine);
    registry.read_only.insert(RegistryRoot::LocalMachine);
    EXPECT_THROW(Check_Auto_Run_Location(context()), AppError);
}

// With the key under both roots, a new entry goes only to the user's root.
TEST_F(AutoRunTest, EnableWritesOnlyUnderTheUsersRoot) {
    registry.add_key(kWindowsRunKeyPath);
    registry.add_key(kWindowsRunKeyPath, RegistryRoot::LocalMachine);
    EXPECT_TRUE(Enable_Auto_Run(context()));
    EXPECT_EQ(stored(), executable_text);
    EXPECT_TRUE(registry.values(kWindowsRunKeyPath, RegistryRoot::LocalMachine)->empty());
}

}  // namespace
}  // namespace zd

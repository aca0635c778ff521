/*
 * Tests auto-run on POSIX, where the registry calls act on an autostart folder under the
 * configuration home: the key is the folder path, and the value named plet is the plet.desktop
 * entry in it. desktop_entry_text writes that entry and desktop_entry_program reads it back. The
 * fixture tests drive Enable_Auto_Run, Disable_Auto_Run and Check_Auto_Run_Location through a
 * ScriptedPrompter that records every message box, each test with its own XDG_CONFIG_HOME.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <iterator>
#include <thread>

#include "core/app_error.h"
#include "core/auto_run.h"
#include "platform/host_system.h"
#include "platform/platform_registry.h"
#include "platform/posix/desktop_entry.h"
#include "scripted_prompter.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::ScriptedPrompter;
using testing::TempDir;

TEST(DesktopEntryTest, AnyProgramPathReadsBackExactly) {
    // The paths hold quotes, shell characters, percent signs, backslashes, control characters and
    // a leading space; each must come back from the written entry unchanged.
    const char* const paths[] = {
        "/opt/plet",
        "/opt/My Tools/plet",
        "/opt/say \"hi\"/plet",
        "/opt/it's/plet",
        "/opt/$HOME/`id`/plet",
        "/opt/100%/%f/plet",
        "/opt/back\\slash/plet",
        "/opt/line\nbreak\ttab\rreturn/plet",
        " /leading space",
    };
    for (const char* path : paths) {
        EXPECT_EQ(desktop_entry_program(desktop_entry_text("plet", path)), path) << path;
    }
}

TEST(DesktopEntryTest, WrittenEntryIsAnApplicationWithAQuotedExec) {
    // Worked: a quote is first escaped for Exec as \" and then its backslash is escaped again for
    // the file's string value, giving \\". A backslash becomes four backslashes, $ becomes \\$,
    // and % is doubled to %%.
    EXPECT_EQ(desktop_entry_text("plet", "/opt/My \"Tools\"/a\\b$c%d/plet"),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=plet\n"
              "Exec=\"/opt/My \\\\\"Tools\\\\\"/a\\\\\\\\b\\\\$c%%d/plet\"\n");
}

TEST(DesktopEntryTest, ReadsEntriesWrittenByOtherTools) {
    // Only Exec in the [Desktop Entry] group counts, and only its program. Spaces around the
    // equals sign, CRLF line ends, comments, arguments, a localized Exec[de] key and later groups
    // are all passed over, and a quoted program keeps its space.
    const std::pair<const char*, const char*> cases[] = {
        {"[Desktop Entry]\nExec=/usr/bin/plet\n", "/usr/bin/plet"},
        {"[Desktop Entry]\r\nName=x\r\nExec = /usr/bin/plet --hidden %U\r\n", "/usr/bin/plet"},
        {"# comment\n\n[Desktop Entry]\nExec=\"/my apps/plet\" -x\n[Other]\nExec=/no\n",
         "/my apps/plet"},
        {"[Desktop Entry]\nExec[de]=/no\nExec=/usr/bin/plet\n", "/usr/bin/plet"},
    };
    for (const auto& [text, program] : cases) {
        EXPECT_EQ(desktop_entry_program(text), program) << text;
    }
}

TEST(DesktopEntryTest, TextsThatAreNoEntryWithExecGiveNothing) {
    // Empty text, a missing group or Exec, Exec outside the group, an unterminated quote and a
    // blank value all give nullopt rather than an error.
    const char* const texts[] = {
        "",
        "just some text\n",
        "[Desktop Entry]\nName=plet\n",
        "[Other Group]\nExec=/usr/bin/plet\n",
        "Exec=/usr/bin/plet\n",
        "[Desktop Entry]\nExec=\"/unterminated\n",
        "[Desktop Entry]\nExec=   \n",
    };
    for (const char* text : texts) {
        EXPECT_EQ(desktop_entry_program(text), std::nullopt) << text;
    }
}

// Each test gets its own configuration home, as the desktop would name it.
class AutostartFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
        // The path is read after the variable is set, so it resolves to the temporary folder's
        // autostart folder.
        folder = auto_run_key_path();
    }

    AutoRunContext context(Prompter& prompter) {
        return {{registry, prompter, kHostSystem}, folder, executable};
    }

    std::filesystem::path entry() const { return std::filesystem::path(folder) / "plet.desktop"; }

    TempDir dir;
    std::string folder;
    PlatformRegistry registry;
    const std::filesystem::path executable = dir / "My \"Quoted\" Apps" / "plet";
};

TEST_F(AutostartFolderTest, KeyPathFollowsTheConfigurationHome) {
    EXPECT_EQ(folder, (dir / "autostart").string());
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    ::setenv("HOME", dir.path().c_str(), 1);
    // A relative configuration home is ignored just like an unset one, and both fall back to
    // HOME/.config/autostart.
    EXPECT_EQ(auto_run_key_path(), (dir / ".config" / "autostart").string());
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(auto_run_key_path(), (dir / ".config" / "autostart").string());
}

TEST_F(AutostartFolderTest, EnableCreatesTheFolderAndAWorkingEntryAndDisableRemovesIt) {
    ScriptedPrompter prompter;
    EXPECT_FALSE(Check_Auto_Run_Location(context(prompter)));
    EXPECT_FALSE(std::filesystem::exists(folder)) << "reading creates nothing";

    EXPECT_TRUE(Enable_Auto_Run(context(prompter)));
    EXPECT_EQ(dir.read("autostart/plet.desktop"),
              "[Desktop Entry]\nType=Application\nName=plet\nExec=\"" + dir.path().string() +
                  "/My \\\\\"Quoted\\\\\" Apps/plet\"\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file left";
    EXPECT_TRUE(Check_Auto_Run_Location(context(prompter)));

    EXPECT_TRUE(Disable_Auto_Run(context(prompter)));
    EXPECT_FALSE(std::filesystem::exists(entry()));
    EXPECT_FALSE(Check_Auto_Run_Location(context(prompter)));
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{
                  "This program (plet) will now run automatically at Desktop Start-Up.",
                  "This program (plet) will now no-longer run automatically at Desktop "
                  "Start-Up."}));
}

// The entry must start the program when a desktop reads it, whatever its path holds.
TEST_F(AutostartFolderTest, DesktopLauncherStartsTheWrittenEntry) {
    // The shell looks for gio, and the test skips when gio is missing, since it needs a real
    // launcher to start the entry.
    if (std::system("command -v gio >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no desktop launcher (gio) here";
    }
    // The folder name gathers quotes, $HOME, backticks, a backslash and an apostrophe, so a wrong
    // level of quoting in Exec would start nothing or the wrong file.
    const auto odd = dir / "odd \"dir\" $HOME `id` back\\slash it's" / "plet";
    std::filesystem::create_directories(odd.parent_path());
    const auto marker = dir / "started";
    dir.write("odd \"dir\" $HOME `id` back\\slash it's/plet",
              "#!/bin/sh\necho started > '" + marker.string() + "'\n");
    std::filesystem::permissions(odd, std::filesystem::perms::owner_all);
    ScriptedPrompter prompter;
    ASSERT_TRUE(Enable_Auto_Run({{registry, prompter, kHostSystem}, folder, odd}));
    const std::string command = "gio launch '" + entry().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (int wait = 0; wait < 200 && !std::filesystem::exists(marker); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(std::filesystem::exists(marker));
}

TEST_F(AutostartFolderTest, EntryForAnotherCopyIsOfferedForUpdate) {
    ScriptedPrompter setup;
    // First an entry is written for a copy at another place.
    const AutoRunContext elsewhere{{registry, setup, kHostSystem}, folder, "/old/place/plet"};
    ASSERT_TRUE(Enable_Auto_Run(elsewhere));
    ScriptedPrompter prompter({MessageButton::Yes});
    EXPECT_TRUE(Check_Auto_Run_Location(context(prompter)));
    // With Yes scripted, the check reports auto-run as on. Of the two boxes the first is a
    // warning, and afterwards the value names this executable, so the entry was rewritten.
    ASSERT_EQ(prompter.boxes.size(), 2U);
    EXPECT_EQ(prompter.boxes[0].kind, MessageKind::Warning);
    EXPECT_EQ(Read_Registry_String(registry, RegistryRoot::CurrentUser, folder, "plet"),
              executable.string());
}

// Desktop settings switch an autostart entry off without deleting it; the program must not
// claim to run at log-in then, and turning auto-run on must bring a working entry back.
TEST_F(AutostartFolderTest, EntrySwitchedOffByTheDesktopIsNoAutoRun) {
    // Each line is appended after the entry's Exec line. Hidden=true, with or without spaces, or
    // the autostart-enabled key set to false switches the entry off. The opposite values, or keys
    // under another group, leave it on.
    const std::pair<const char*, bool> added_lines[] = {
        {"Hidden=true\n", true},
        {"Hidden = true\n", true},
        {"X-GNOME-Autostart-enabled=false\n", true},
        {"Hidden=false\n", false},
        {"X-GNOME-Autostart-enabled=true\n", false},
        {"[Other Group]\nHidden=true\n", false},
    };
    for (const auto& [line, switched_off] : added_lines) {
        ScriptedPrompter setup;
        ASSERT_TRUE(Enable_Auto_Run(context(setup)));
        dir.write("autostart/plet.desktop", dir.read("autostart/plet.desktop") + line);
        ScriptedPrompter prompter;
        EXPECT_EQ(Check_Auto_Run_Location(context(prompter)), !switched_off) << line;
        EXPECT_TRUE(prompter.boxes.empty()) << line;
        if (switched_off) {
            // Turning auto-run on again rewrites the entry, so the switch-off line is gone and the
            // check passes.
            EXPECT_TRUE(Auto_Run_at_Windows_Startup_OptionClick(context(prompter), false)) << line;
            EXPECT_TRUE(Check_Auto_Run_Location(context(prompter))) << line;
            EXPECT_EQ(dir.read("autostart/plet.desktop").find(line), std::string::npos) << line;
        }
    }
}

TEST_F(AutostartFolderTest, FolderThatCannotBeMadeIsAMissingKey) {
    dir.write("blocked", "a file where the configuration directory must be");
    ::setenv("XDG_CONFIG_HOME", (dir / "blocked").c_str(), 1);
    // The key path is read again after the variable changes, because SetUp read it for the old
    // value.
    folder = auto_run_key_path();
    ScriptedPrompter prompter;
    EXPECT_FALSE(Enable_Auto_Run(context(prompter)));
    EXPECT_FALSE(Disable_Auto_Run(context(prompter)));
    EXPECT_FALSE(Check_Auto_Run_Location(context(prompter)));
    // The three calls show two boxes between them. The first begins with the autostart-folder
    // error and names the folder as the Error Key.
    ASSERT_EQ(prompter.boxes.size(), 2U);
    EXPECT_TRUE(prompter.boxes[0].text.starts_with(
        "Error: The specified Autostart Folder for this operation \r\n"))
        << prompter.boxes[0].text;
    EXPECT_NE(prompter.boxes[0].text.find(" Error Key   = " + folder + "\r\n"), std::string::npos);
}

TEST_F(AutostartFolderTest, FileThatIsNoDesktopEntryIsInvalidData) {
    std::filesystem::create_directories(folder);
    // A shell script in the entry's place is no desktop entry, so reading it throws rather than
    // returning false.
    dir.write("autostart/plet.desktop", "#!/bin/sh\nexec plet\n");
    ScriptedPrompter prompter;
    try {
        Check_Auto_Run_Location(context(prompter));
        FAIL() << "no error raised";
    } catch (const AppError& error) {
        EXPECT_STREQ(error.what(), "Invalid data type for 'plet'");
    }
    EXPECT_TRUE(Disable_Auto_Run(context(prompter))) << "it can still be removed";
    EXPECT_FALSE(std::filesystem::exists(entry()));
}

TEST_F(AutostartFolderTest, EntryThatCannotBeReplacedRaisesFailedToSetData) {
    // A directory with something inside stands where the entry goes. The check finds no entry,
    // enabling throws, and disabling fails with one box because a non-empty directory is not
    // removed.
    std::filesystem::create_directories(entry() / "inside");
    ScriptedPrompter prompter;
    EXPECT_FALSE(Check_Auto_Run_Location(context(prompter)));
    try {
        Enable_Auto_Run(context(prompter));
        FAIL() << "no error raised";
    } catch (const AppError& error) {
        EXPECT_STREQ(error.what(), "Failed to set data for 'plet'");
    }
    EXPECT_FALSE(Disable_Auto_Run(context(prompter))) << "a full directory is not removed";
    ASSERT_EQ(prompter.boxes.size(), 1U);
    EXPECT_TRUE(prompter.boxes[0].text.starts_with(
        "Error: The required Autostart Folder settings \r\n"
        "could not be removed from the Desktop Autostart Folder.  \r\n"));
}

TEST_F(AutostartFolderTest, ValueNamesThatAreNoFileNamesNeverExist) {
    // The key folder does not exist, yet open_existing still gives a key. Names that are empty,
    // ".", ".." or hold a slash cannot be file names in it, so writes fail and nothing is made.
    const auto key = registry.open_existing(RegistryRoot::CurrentUser, folder);
    ASSERT_NE(key, nullptr);
    for (const std::string_view name : {"", ".", "..", "a/b"}) {
        EXPECT_FALSE(key->write_string(name, "/opt/plet")) << name;
        EXPECT_FALSE(key->value_exists(name)) << name;
        EXPECT_EQ(key->read_value(name), std::nullopt) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace zd

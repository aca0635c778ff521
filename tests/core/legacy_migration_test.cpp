/*
 * Tests the conversion of old "Button<n>.mem" definition files to "KQ<n>.mem" names in a temporary
 * directory. The fixture calls Migrate_Legacy_Button_Files with a scripted prompter that supplies
 * the user's answers. It keeps one migration state across calls, as repeated activations within
 * one start. It also passes a refresh callback that records how many message boxes had been shown
 * when it ran. Further tests use a file system whose renames fail for chosen names. The
 * file-counting and file-moving helpers that the conversion relies on are tested as well.
 */
#include "core/legacy_migration.h"

#include <gtest/gtest.h>

#include <set>

#include "core/file_helpers.h"
#include "core/file_moves.h"
#include "platform/platform_file_system.h"
#include "scripted_prompter.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::ScriptedPrompter;
using testing::TempDir;

// Box texts are compared exactly, so the doubled spaces and the "\n\r" pairs must match character
// for character.
const std::string kQuestion =
    "Please note that this new version of Zadudeded uses a different naming convention for "
    "button definition files.  \n\r\n\r"
    "You need to convert these button definition files now, if you want to continue to use "
    "them.\n\r\n\r"
    "Would you like to convert existing files to the new names ?";
const std::string kAllRenamed = "OK, all all button definition files have been renamed ! ";
// This warning follows a Yes whenever at least one old-style file is still present afterwards.
const std::string kFilesLeft =
    "Warning : Existing button definition files could not be renamed ! \n\r\n\r"
    "Make sure all \"BUTTON*.MEM\" files are not already being accessed, or locked or read-only "
    "or that files with the same new name format \"KQ*.MEM\" don't already exist !";

// The real file system, except that renaming the named files fails as for a locked file.
class LockingFileSystem final : public FileSystem {
  public:
    // Locked entries are bare file names in the form display_path gives them, and they are matched
    // with exact letter case.
    explicit LockingFileSystem(std::set<std::string> locked) : locked_(std::move(locked)) {}

    bool rename_no_replace(const std::filesystem::path& from,
                           const std::filesystem::path& to) override {
        // For a locked name the real rename is never attempted and false is returned, so the file
        // stays where it is.
        return !locked_.contains(display_path(from.filename())) &&
               real_.rename_no_replace(from, to);
    }
    // The remaining operations forward unchanged, so counting and probing still see the real
    // directory.
    std::size_t count_matching(const std::filesystem::path& directory,
                               std::string_view pattern) override {
        return real_.count_matching(directory, pattern);
    }
    ExclusiveOpenResult probe_exclusive_open(const std::filesystem::path& file) override {
        return real_.probe_exclusive_open(file);
    }
    bool set_attributes(const std::filesystem::path& file, FileAttributes attributes) override {
        return real_.set_attributes(file, attributes);
    }

  private:
    PlatformFileSystem real_;
    std::set<std::string> locked_;
};

class LegacyMigrationTest : public ::testing::Test {
  protected:
    // Each call installs a fresh script, so prompter.boxes afterwards holds only the boxes from
    // this call. Without a file_system argument, the real platform file system is used.
    MigrationOutcome migrate(std::deque<MessageButton> answers, FileSystem* file_system = nullptr) {
        prompter = ScriptedPrompter(std::move(answers));
        return Migrate_Legacy_Button_Files(
            state, file_system ? *file_system : platform_files, prompter, dir.path(),
            [this] { events.push_back("refresh after " + std::to_string(prompter.boxes.size())); });
    }

    TempDir dir;
    PlatformFileSystem platform_files;
    LegacyMigrationState state;
    ScriptedPrompter prompter;
    std::vector<std::string> events;
};

TEST_F(LegacyMigrationTest, NothingOldStyleShowsNothing) {
    dir.write("KQ1.mem", "text");
    dir.write("Button1.txt", "text");
    dir.write("MyButton1.mem", "text");
    // With no old-style names present, none of three repeated activations asks anything or
    // refreshes.
    for (int activation = 0; activation < 3; ++activation) {
        EXPECT_EQ(migrate({}), MigrationOutcome::Done);
    }
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(LegacyMigrationTest, YesRenamesSlotsAndRefreshesTheGridBeforeSayingSo) {
    // The CR LF content checks that the bytes are moved unchanged.
    dir.write("Button1.mem", "first\r\ntext");
    dir.write("Button15.mem", "fifteenth");
    EXPECT_EQ(migrate({MessageButton::Yes}), MigrationOutcome::Done);
    EXPECT_EQ(dir.read("KQ1.mem"), "first\r\ntext");
    EXPECT_EQ(dir.read("KQ15.mem"), "fifteenth");
    EXPECT_FALSE(dir.exists("Button1.mem"));
    EXPECT_FALSE(dir.exists("Button15.mem"));
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{kQuestion, kAllRenamed}));
    // "refresh after 1" means the grid was refreshed once the question had been answered but
    // before the all-renamed box appeared.
    EXPECT_EQ(events, std::vector<std::string>{"refresh after 1"});
    for (const auto& box : prompter.boxes) {
        EXPECT_EQ(box.kind, MessageKind::Information);
    }
    // The question offers Yes and No; the result box offers only OK.
    EXPECT_EQ(prompter.boxes[0].buttons, (std::vector{MessageButton::Yes, MessageButton::No}));
    EXPECT_EQ(prompter.boxes[1].buttons, std::vector{MessageButton::Ok});
}

TEST_F(LegacyMigrationTest, WhatCannotBeRenamedStaysAndIsWarnedAbout) {
    struct Case {
        const char* name;
        std::vector<std::string> old_files;
        std::vector<std::string> left;
        std::vector<std::string> renamed;
    };
    // In each case one name is not converted and stays, while any valid slot alongside it is still
    // renamed.
    const std::vector<Case> cases{
        {"slot 61 is beyond the converted slots",
         {"Button61.mem", "Button2.mem"},
         {"Button61.mem"},
         {"KQ2.mem"}},
        {"a name that is no slot", {"Buttons.mem", "Button4.mem"}, {"Buttons.mem"}, {"KQ4.mem"}},
        {"a leading zero is no slot", {"Button05.mem"}, {"Button05.mem"}, {}},
    };
    for (const auto& c : cases) {
        // Each case gets its own directory and fresh state, so no earlier answer or partial result
        // can suppress the question.
        TempDir case_dir;
        for (const auto& name : c.old_files) {
            case_dir.write(name, name);
        }
        ScriptedPrompter answering({MessageButton::Yes});
        LegacyMigrationState fresh;
        bool refreshed = false;
        EXPECT_EQ(Migrate_Legacy_Button_Files(fresh, platform_files, answering, case_dir.path(),
                                              [&] { refreshed = true; }),
                  MigrationOutcome::Done);
        EXPECT_EQ(answering.texts(), (std::vector<std::string>{kQuestion, kFilesLeft})) << c.name;
        // When anything is left behind, no refresh runs; only a complete conversion triggers one.
        EXPECT_FALSE(refreshed) << c.name;
        for (const auto& name : c.left) {
            EXPECT_TRUE(case_dir.exists(name)) << c.name << ": " << name;
        }
        for (const auto& name : c.renamed) {
            EXPECT_TRUE(case_dir.exists(name)) << c.name << ": " << name;
        }
        // These checks run in every case; the absence of "KQ5.mem" shows that "05" was not read as
        // slot 5.
        EXPECT_FALSE(case_dir.exists("KQ61.mem")) << c.name;
        EXPECT_FALSE(case_dir.exists("KQ5.mem")) << c.name;
    }
}

// Old files are counted in any letter case, so they are converted in any letter case too;
// otherwise a copy spelt "BUTTON1.MEM" would be warned about at every start, never converted.
TEST_F(LegacyMigrationTest, OldFilesAreConvertedInAnyLetterCase) {
    dir.write("BUTTON3.MEM", "three");
    dir.write("button4.Mem", "four");
    EXPECT_EQ(migrate({MessageButton::Yes}), MigrationOutcome::Done);
    EXPECT_EQ(dir.read("KQ3.mem"), "three");
    EXPECT_EQ(dir.read("KQ4.mem"), "four");
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{kQuestion, kAllRenamed}));
}

// Because "KQ3.mem" already exists, "Button3.mem" stays as it is, while slot 4 still converts. The
// partial result brings the warning and no refresh.
TEST_F(LegacyMigrationTest, AnExistingDefinitionFileIsNeverOverwritten) {
    dir.write("Button3.mem", "old style");
    dir.write("KQ3.mem", "current");
    dir.write("Button4.mem", "four");
    EXPECT_EQ(migrate({MessageButton::Yes}), MigrationOutcome::Done);
    EXPECT_EQ(dir.read("KQ3.mem"), "current");
    EXPECT_EQ(dir.read("Button3.mem"), "old style");
    EXPECT_EQ(dir.read("KQ4.mem"), "four");
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{kQuestion, kFilesLeft}));
    EXPECT_TRUE(events.empty());
}

TEST_F(LegacyMigrationTest, ADirectoryNamedLikeAnOldFileCountsButIsNotMoved) {
    // The directory matches the old pattern, so it is counted and triggers the question. It is not
    // moved, however, so the warning follows.
    std::filesystem::create_directory(dir / "Button7.mem");
    EXPECT_EQ(migrate({MessageButton::Yes}), MigrationOutcome::Done);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Button7.mem"));
    EXPECT_FALSE(dir.exists("KQ7.mem"));
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{kQuestion, kFilesLeft}));
}

TEST_F(LegacyMigrationTest, ALockedFileIsSkippedAndTheRestRenamed) {
    dir.write("Button1.mem", "one");
    dir.write("Button2.mem", "two");
    dir.write("Button3.mem", "three");
    // Only the rename of "Button2.mem" fails; slot 3 is still renamed afterwards, so a failure
    // does not stop the remaining renames.
    LockingFileSystem locking({"Button2.mem"});
    EXPECT_EQ(migrate({MessageButton::Yes}, &locking), MigrationOutcome::Done);
    EXPECT_EQ(dir.read("KQ1.mem"), "one");
    EXPECT_EQ(dir.read("Button2.mem"), "two");
    EXPECT_EQ(dir.read("KQ3.mem"), "three");
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{kQuestion, kFilesLeft}));
}

TEST_F(LegacyMigrationTest, NoLeavesEverythingAndStandsForTheRestOfTheStartUnasked) {
    dir.write("Button1.mem", "one");
    // Answering No returns Declined and touches no file.
    EXPECT_EQ(migrate({MessageButton::No}), MigrationOutcome::Declined);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{kQuestion});
    EXPECT_EQ(dir.read("Button1.mem"), "one");
    EXPECT_FALSE(dir.exists("KQ1.mem"));
    // The second activation finds the refusal in the shared state, shows no box and stays
    // Declined.
    EXPECT_EQ(migrate({}), MigrationOutcome::Declined);
    EXPECT_TRUE(prompter.boxes.empty());
}

// After a partial conversion, the shared state keeps a later activation from asking again, and
// that activation reports Done.
TEST_F(LegacyMigrationTest, APartialConversionIsNotOfferedAgainThisStart) {
    dir.write("Button61.mem", "sixty-one");
    EXPECT_EQ(migrate({MessageButton::Yes}), MigrationOutcome::Done);
    EXPECT_EQ(prompter.boxes.size(), 2U);
    EXPECT_EQ(migrate({}), MigrationOutcome::Done);
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(LegacyMigrationTest, CountIgnoresLetterCaseAndCountsDirectories) {
    dir.write("BUTTON2.MEM", "");
    dir.write("button9.Mem", "");
    dir.write("Buttons.mem", "");
    std::filesystem::create_directory(dir / "Button7.mem");
    dir.write("Button1.mem.bak", "");
    dir.write("KQ1.mem", "");
    // The count of 4 is BUTTON2.MEM, button9.Mem, Buttons.mem and the directory Button7.mem.
    // "Button1.mem.bak" has the wrong ending, and "KQ1.mem" has the wrong prefix.
    EXPECT_EQ(Count_Matching_Files(platform_files, dir / "Button*.mem"), 4U);
    // "?" matches exactly one character, so "KQ1.mem" is the single match.
    EXPECT_EQ(Count_Matching_Files(platform_files, dir / "KQ?.mem"), 1U);
    // A directory that does not exist counts as zero matches.
    EXPECT_EQ(Count_Matching_Files(platform_files, dir / "missing" / "Button*.mem"), 0U);
}

TEST_F(LegacyMigrationTest, MoveCreatesTheDestinationDirectoryLevelByLevel) {
    dir.write("Button1.mem", "one");
    // Neither "a" nor "a/b" exists beforehand, so each level is created before the move; success
    // shows no box.
    EXPECT_TRUE(Move_File_Making_Directory(platform_files, prompter, dir / "Button1.mem",
                                           dir / "a" / "b" / "KQ1.mem", true));
    EXPECT_EQ(dir.read("a/b/KQ1.mem"), "one");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(LegacyMigrationTest, MoveFailuresSayWhyOnlyWhenAsked) {
    dir.write("Button1.mem", "one");
    dir.write("KQ1.mem", "kept");
    dir.write("blocker", "a file where a directory must be");
    // Each failure runs once silently and once with messages shown, so exactly two texts are
    // expected, both from the second pass.
    for (const bool show : {false, true}) {
        // The target already exists, and the move refuses to replace it.
        EXPECT_FALSE(Move_File_Making_Directory(platform_files, prompter, dir / "Button1.mem",
                                                dir / "KQ1.mem", show));
        // "blocker" is a regular file, so the directory "blocker/sub" cannot be created beneath
        // it.
        EXPECT_FALSE(Move_File_Making_Directory(platform_files, prompter, dir / "Button1.mem",
                                                dir / "blocker" / "sub" / "KQ1.mem", show));
    }
    // Neither failure alters the source file or the existing target.
    EXPECT_EQ(dir.read("KQ1.mem"), "kept");
    EXPECT_EQ(dir.read("Button1.mem"), "one");
    // The directory message appends the platform's preferred separator after the path.
    const std::string separator(1, static_cast<char>(std::filesystem::path::preferred_separator));
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{
                  "The file \"" + display_path(dir / "Button1.mem") +
                      "\" could NOT be moved to : \"" + display_path(dir / "KQ1.mem") + "\" !",
                  "The destination directory \"" + display_path(dir / "blocker" / "sub") +
                      separator + "\" could NOT be created !",
              }));
}

}  // namespace
}  // namespace zd

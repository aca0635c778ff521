/*
 * Tests how a slot is captured as a SlotSnapshot and written back. A snapshot holds the slot
 * number, its caption, a caption taken from the group's key, a flag set by the slot's secret key,
 * and the exact file bytes, or nullopt when no regular file exists. snapshot_of_slot reads from an
 * IniFile and the definition directory. put_back_definition_file restores one file, and
 * put_back_slots restores files and settings keys for a list of snapshots. One case records a
 * snapshot in ChangeHistory and reads it back after reopening, to show the bytes survive storage.
 */
#include "core/slot_snapshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/app_error.h"
#include "core/atomic_file.h"
#include "core/change_history.h"
#include "core/file_helpers.h"
#include "temp_dir.h"

namespace zd {
namespace {

using namespace std::string_literals;
using testing::TempDir;
namespace fs = std::filesystem;

// Group 1 is named, only slot 5 carries a secret key, and slot 16 falls in a group with no name
// key.
const std::string kSettings =
    "[plet]\r\n"
    "Button_Group1_Caption=Letters\r\n"
    "Button5_Caption=Five\r\n"
    "Button5_Secret=1\r\n"
    "Button7_Caption=Seven\r\n"
    "Button16_Caption=Sixteen\r\n";

TEST(SlotSnapshot, TakesTheSlotAsTheFilesHoldIt) {
    const TempDir dir;
    dir.write("plet.ini", kSettings);
    // The s literal keeps the embedded NUL and the 0xFF byte. A plain literal would end at the
    // NUL.
    dir.write("KQ5.mem", "a\r\nb\0\xFF\n"s);
    dir.write("KQ7.mem", "");
    dir.write("KQ16.mem", "sixteen");
    const auto settings = IniFile::open(dir / "plet.ini");
    // The third field is "Letters" for slots 5 to 7 and empty for slot 16. The fourth is true only
    // for slot 5. Slot 6 has no file and gets nullopt, while slot 7's zero-byte file gets "": the
    // two must stay distinct.
    const SlotSnapshot expected[] = {
        {5, "Five", "Letters", true, "a\r\nb\0\xFF\n"s},
        {6, "", "Letters", false, std::nullopt},
        {7, "Seven", "Letters", false, ""},
        {16, "Sixteen", "", false, "sixteen"},
    };
    for (const auto& each : expected) {
        EXPECT_EQ(snapshot_of_slot(settings, dir.path(), each.slot), each);
    }
}

TEST(SlotSnapshot, ADirectoryInTheFilesPlaceHoldsNoTextToKeep) {
    const TempDir dir;
    fs::create_directory(dir / "KQ3.mem");
    // An IniFile parsed from empty text stands for settings with no keys, so no plet.ini has to
    // exist.
    const auto snapshot = snapshot_of_slot(IniFile::parse(dir / "plet.ini", ""), dir.path(), 3);
    EXPECT_EQ(snapshot.definition_bytes, std::nullopt);
}

TEST(SlotSnapshot, AFileThatCannotBeReadStopsTheChange) {
    const TempDir dir;
    dir.write("KQ3.mem", "kept away");
    // With all permission bits removed the file exists but, for an ordinary user, cannot be
    // opened.
    fs::permissions(dir / "KQ3.mem", fs::perms::none);
    std::string readable;
    // Some accounts read files whatever their permission bits. Then this case cannot be set up,
    // and the test is skipped rather than failed.
    if (read_whole_file(dir / "KQ3.mem", readable)) {
        GTEST_SKIP() << "this user reads files without read permission";
    }
    try {
        snapshot_of_slot(IniFile::parse(dir / "plet.ini", ""), dir.path(), 3);
        ADD_FAILURE() << "a slot whose text could not be read was taken as kept";
    } catch (const AppError& error) {
        // The error must carry the same message the file helpers build for a file that cannot be
        // opened, with the display form of its path.
        EXPECT_EQ(std::string(error.what()),
                  cannot_open_file_message(display_path(dir / "KQ3.mem")));
    }
}

TEST(SlotSnapshot, PuttingBackGivesTheFileExactlyAsItWas) {
    struct Case {
        const char* name;
        std::optional<std::string> now;  // the file as the change left it
        std::optional<std::string> kept;
    };
    // now is what the change left on disk and kept is the snapshot's bytes. After the put-back the
    // file must exist exactly when kept has a value, and hold kept byte for byte. A file that
    // exists where kept is nullopt is removed.
    const Case cases[] = {
        {"a replaced text", "new text", "old\r\ntext\0\xE9\r"s},
        {"an erased text", std::nullopt, "old"},
        {"a file of zero bytes", "new", ""},
        {"no file where a change made one", "new", std::nullopt},
        {"no file, and none made", std::nullopt, std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const TempDir dir;
        if (each.now) {
            dir.write("KQ9.mem", *each.now);
        }
        // The snapshot is built directly. Only the slot number and the bytes matter to this call.
        put_back_definition_file(dir.path(), {9, "Nine", "", false, each.kept});
        ASSERT_EQ(dir.exists("KQ9.mem"), each.kept.has_value());
        if (each.kept) {
            EXPECT_EQ(dir.read("KQ9.mem"), *each.kept);
        }
    }
}

TEST(SlotSnapshot, ADirectoryInTheFilesPlaceIsNeverRemoved) {
    const TempDir dir;
    fs::create_directory(dir / "KQ9.mem");
    // Whether the snapshot had no file or had text, a directory at the file's path makes the
    // put-back throw AppError and stay in place.
    for (const auto& kept : {std::optional<std::string>(), std::optional<std::string>("text")}) {
        EXPECT_THROW(put_back_definition_file(dir.path(), {9, "", "", false, kept}), AppError);
        EXPECT_TRUE(fs::is_directory(dir / "KQ9.mem"));
    }
}

// An erase kept in the history, then put back from it after a restart.
TEST(SlotSnapshot, AnErasedTextComesBackFromTheHistoryByteForByte) {
    const TempDir dir;
    const std::string text = "line one\r\nline two\nNUL\0 and \x81\x8D\r\n"s;
    dir.write("plet.ini", kSettings);
    dir.write("KQ7.mem", text);
    {
        // The history lives in its own scope, so it is destroyed before the restart below reopens
        // the same directory.
        ChangeHistory history(dir.path());
        const auto before = snapshot_of_slot(IniFile::open(dir / "plet.ini"), dir.path(), 7);
        ASSERT_TRUE(history.record(ChangeKind::Erase, {before}).recorded());
        fs::remove(dir / "KQ7.mem");
    }
    // A fresh object over the same directory stands for the program after a restart. It can only
    // know the entry from what was stored on disk.
    const ChangeHistory restarted(dir.path());
    const auto entry = restarted.next_to_undo();
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->record.snapshots.size(), 1U);
    EXPECT_EQ(entry->record.snapshots[0].caption, "Seven");
    put_back_definition_file(dir.path(), entry->record.snapshots[0]);
    // The text includes CRLF, a bare LF, a NUL and bytes 0x81 and 0x8D, and must come back
    // identical.
    EXPECT_EQ(dir.read("KQ7.mem"), text);
}

TEST(SlotSnapshot, PuttingBackSlotsRestoresFilesCaptionsAndMarks) {
    const TempDir dir;
    dir.write("plet.ini", kSettings);
    dir.write("KQ5.mem", "five");
    dir.write("KQ7.mem", "seven");
    const auto settings = IniFile::open(dir / "plet.ini");
    // Slot 8 has neither file nor caption, so its snapshot records both as absent.
    const std::vector<SlotSnapshot> before = {snapshot_of_slot(settings, dir.path(), 5),
                                              snapshot_of_slot(settings, dir.path(), 7),
                                              snapshot_of_slot(settings, dir.path(), 8)};
    // An exchange of 5 and 7 and a new button 8, as the program would have made them.
    dir.write("plet.ini",
              "[plet]\r\nButton_Group1_Caption=Letters\r\nButton5_Caption=Seven\r\n"
              "Button7_Caption=Five\r\nButton7_Secret=1\r\nButton8_Caption=New\r\n"
              "Button16_Caption=Sixteen\r\n");
    dir.write("KQ5.mem", "seven");
    dir.write("KQ7.mem", "five");
    dir.write("KQ8.mem", "new");

    // One call restores all three slots from the snapshots taken before the change.
    put_back_slots(dir.path(), before);

    EXPECT_EQ(dir.read("KQ5.mem"), "five");
    EXPECT_EQ(dir.read("KQ7.mem"), "seven");
    // KQ8.mem was created by the change and had no file in its snapshot, so it is removed.
    EXPECT_FALSE(dir.exists("KQ8.mem"));
    // The captions return. Button8_Caption stays with an empty value rather than being removed.
    // Button7_Secret, which the change added, is gone, and Button5_Secret is written back after
    // the other keys of the section.
    EXPECT_EQ(dir.read("plet.ini"),
              "[plet]\r\nButton_Group1_Caption=Letters\r\nButton5_Caption=Five\r\n"
              "Button7_Caption=Seven\r\nButton8_Caption=\r\nButton16_Caption=Sixteen\r\n"
              "Button5_Secret=1\r\n");
}

}  // namespace
}  // namespace zd

/*
 * Tests Exchange_Button_Files and Exchange_Button_Slots against real temporary directories. Each
 * parameterized case writes a starting set of files, exchanges KQ7.mem with KQ3.mem, and compares
 * the whole directory afterwards, so a stray, lost or altered file fails the case.
 * RefusingFileSystem wraps PlatformFileSystem and makes chosen renames fail by their order number.
 * This lets the refusal cases drive the rollback paths and check the error text, including the
 * tail naming where a text was left. The slot tests check that the captions in plet.ini follow the
 * files, and that a failure on either side leaves files and settings as they were.
 */
#include "core/slot_exchange.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "core/app_error.h"
#include "core/button_store.h"
#include "core/ini_file.h"
#include "platform/platform_file_system.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

// The real file system, except that the renames numbered in `refused` (counting from 1) fail
// as a locked file or a read-only directory makes them fail.
class RefusingFileSystem final : public FileSystem {
  public:
    // The numbers in refused count every rename attempt from 1, including attempts made while
    // undoing earlier steps.
    explicit RefusingFileSystem(std::set<int> refused) : refused_(std::move(refused)) {}

    bool rename_no_replace(const fs::path& from, const fs::path& to) override {
        ++renames;
        // The counter rises before the check, so the first call is number 1. For a refused number
        // the real rename is never tried, because && short-circuits, and the files stay exactly
        // where they were.
        return !refused_.contains(renames) && real_.rename_no_replace(from, to);
    }
    // The other operations go straight to the real file system, so renames are the only calls that
    // can fail.
    std::size_t count_matching(const fs::path& directory, std::string_view pattern) override {
        return real_.count_matching(directory, pattern);
    }
    ExclusiveOpenResult probe_exclusive_open(const fs::path& file) override {
        return real_.probe_exclusive_open(file);
    }
    bool set_attributes(const fs::path& file, FileAttributes attributes) override {
        return real_.set_attributes(file, attributes);
    }

    // This counts refused calls as well as successful ones, so after a run it tells how many
    // renames the exchange attempted.
    int renames = 0;

  private:
    PlatformFileSystem real_;
    std::set<int> refused_;
};

using Contents = std::map<std::string, std::string>;

// Maps each entry's file name to its bytes. Comparing two such maps catches changed bytes as well
// as extra or missing files.
Contents contents_of(const TempDir& dir) {
    Contents contents;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        contents[entry.path().filename().string()] = dir.read(entry.path().filename().string());
    }
    return contents;
}

// Writes each name with its exact bytes. A name mapped to an empty string gives a zero-byte file,
// not a missing one.
void write_all(const TempDir& dir, const Contents& contents) {
    for (const auto& [name, bytes] : contents) {
        dir.write(name, bytes);
    }
}

// The directory as it is before the exchange and as the exchange must leave it, keyed by file
// name.
struct FileCase {
    const char* name;
    Contents before;
    Contents after;
};

class ExchangeButtonFilesTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(ExchangeButtonFilesTest, ExchangesWhatEachNameHolds) {
    TempDir dir;
    write_all(dir, GetParam().before);
    PlatformFileSystem files;
    // The two paths stay fixed across the cases; only which files exist and what they hold varies.
    // For example, in OnlyTheTargetHasAFile the single KQ7.mem with "seven" must end as KQ3.mem
    // with "seven", and KQ7.mem must be gone.
    Exchange_Button_Files(files, dir / "KQ7.mem", dir / "KQ3.mem");
    EXPECT_EQ(contents_of(dir), GetParam().after);
}

// The lambda names each instance after its case, so a failure names the case. In
// LeftoverTemporaryFilesAreKept, KQ7.tmp and KQ7~2.tmp must come through with their bytes
// unchanged while the two .mem files are exchanged.
INSTANTIATE_TEST_SUITE_P(
    Slots, ExchangeButtonFilesTest,
    ::testing::Values(
        FileCase{"BothPresent",
                 {{"KQ3.mem", "three"}, {"KQ7.mem", "seven"}},
                 {{"KQ3.mem", "seven"}, {"KQ7.mem", "three"}}},
        FileCase{"OnlyTheDraggedSlotHasAFile", {{"KQ3.mem", "three"}}, {{"KQ7.mem", "three"}}},
        FileCase{"OnlyTheTargetHasAFile", {{"KQ7.mem", "seven"}}, {{"KQ3.mem", "seven"}}},
        FileCase{"NeitherHasAFile", {{"other.txt", "x"}}, {{"other.txt", "x"}}},
        // A zero-byte file is a file: it moves, and the other slot stays without one.
        FileCase{"ZeroBytesAgainstNoFile", {{"KQ3.mem", ""}}, {{"KQ7.mem", ""}}},
        FileCase{"ZeroBytesAgainstText",
                 {{"KQ3.mem", ""}, {"KQ7.mem", "seven"}},
                 {{"KQ3.mem", "seven"}, {"KQ7.mem", ""}}},
        FileCase{"LeftoverTemporaryFilesAreKept",
                 {{"KQ3.mem", "three"},
                  {"KQ7.mem", "seven"},
                  {"KQ7.tmp", "left over"},
                  {"KQ7~2.tmp", "older"}},
                 {{"KQ3.mem", "seven"},
                  {"KQ7.mem", "three"},
                  {"KQ7.tmp", "left over"},
                  {"KQ7~2.tmp", "older"}}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// stranded_message is set only when a text could not be put back. It holds the file name, relative
// to the test directory, that now holds the text of KQ3.mem.
struct RefusalCase {
    const char* name;
    Contents before;
    std::set<int> refused;
    Contents after;
    std::optional<std::string> stranded_message;  // the tail saying where a text stayed
};

class RefusedRenameTest : public ::testing::TestWithParam<RefusalCase> {};

// Every case must throw AppError. The directory is compared after the catch, so the test checks
// what a failed exchange leaves on disk, not only the error.
TEST_P(RefusedRenameTest, NothingIsLostAndTheErrorSaysWhere) {
    TempDir dir;
    write_all(dir, GetParam().before);
    RefusingFileSystem files(GetParam().refused);
    try {
        Exchange_Button_Files(files, dir / "KQ7.mem", dir / "KQ3.mem");
        // Reached only when the exchange returned without throwing.
        FAIL() << "no error";
    } catch (const AppError& error) {
        // The expected message names both paths in argument order and adds the stranded tail only
        // for cases that set one.
        std::string expected = "Cannot exchange the button files " + (dir / "KQ7.mem").string() +
                               " and " + (dir / "KQ3.mem").string();
        if (GetParam().stranded_message) {
            expected += "; the text of " + (dir / "KQ3.mem").string() + " is now in " +
                        (dir / *GetParam().stranded_message).string();
        }
        EXPECT_EQ(error.what(), expected);
    }
    EXPECT_EQ(contents_of(dir), GetParam().after);
}

// Both slots hold a file, so a full exchange needs more than one rename.
const Contents kBoth = {{"KQ3.mem", "three"}, {"KQ7.mem", "seven"}};

// Refusing rename 1, 2 or 3 alone must end with kBoth untouched. In RollbackRefusedToo rename 2
// fails, and so does rename 3, made while undoing. The text of KQ3.mem is then left in KQ7.tmp,
// KQ3.mem is gone, and the error names that file. LastRollbackRefused reaches the same state
// through refusals 3 and 5, so at least five attempts happen there.
INSTANTIATE_TEST_SUITE_P(
    Renames, RefusedRenameTest,
    ::testing::Values(
        RefusalCase{"FirstRename", kBoth, {1}, kBoth, std::nullopt},
        RefusalCase{"SecondRenameIsRolledBack", kBoth, {2}, kBoth, std::nullopt},
        RefusalCase{"ThirdRenameIsRolledBack", kBoth, {3}, kBoth, std::nullopt},
        RefusalCase{
            "SingleFileMove", {{"KQ3.mem", "three"}}, {1}, {{"KQ3.mem", "three"}}, std::nullopt},
        RefusalCase{"RollbackRefusedToo",
                    kBoth,
                    {2, 3},
                    {{"KQ7.mem", "seven"}, {"KQ7.tmp", "three"}},
                    "KQ7.tmp"},
        RefusalCase{"LastRollbackRefused",
                    kBoth,
                    {3, 5},
                    {{"KQ7.mem", "seven"}, {"KQ7.tmp", "three"}},
                    "KQ7.tmp"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

class ExchangeButtonSlotsTest : public ::testing::Test {
  protected:
    // Opens plet.ini afresh on each call, so it sees what was saved. The default "unset" tells a
    // missing key apart from a key written empty.
    std::string caption(int slot) const {
        return IniFile::open(dir / "plet.ini").read_string("plet", caption_key(slot), "unset");
    }

    TempDir dir;
    PlatformFileSystem files;
};

// Only slot 3 has a file and a caption. After dropping it onto slot 7, the text and "Three" belong
// to slot 7. Slot 3 keeps its key but with an empty value, as caption(3) returning "" rather than
// "unset" shows.
TEST_F(ExchangeButtonSlotsTest, DropOnAnEmptySlotMovesTextAndCaption) {
    dir.write("plet.ini", "[plet]\r\nButton3_Caption=Three\r\n");
    dir.write("KQ3.mem", "three");
    const ExchangedCaptions captions =
        Exchange_Button_Slots(files, dir.path(), dir / "plet.ini", 3, 7);
    EXPECT_EQ(dir.read("KQ7.mem"), "three");
    EXPECT_FALSE(dir.exists("KQ3.mem"));
    EXPECT_EQ(caption(7), "Three");
    // An empty string, not "unset": the source key stays in the file with no value.
    EXPECT_EQ(caption(3), "");
    // The returned captions are those of the slots after the exchange: target is slot 7's new
    // caption and source is slot 3's.
    EXPECT_EQ(captions.target, "Three");
    EXPECT_EQ(captions.source, "");
}

// Exchanging a slot with itself must leave the text file and plet.ini byte for byte as they were,
// and report the same caption for both sides.
TEST_F(ExchangeButtonSlotsTest, DropOnItselfWritesItsKeyOnly) {
    dir.write("plet.ini", "[plet]\r\nButton3_Caption=Three\r\n");
    dir.write("KQ3.mem", "three");
    const ExchangedCaptions captions =
        Exchange_Button_Slots(files, dir.path(), dir / "plet.ini", 3, 3);
    EXPECT_EQ(dir.read("KQ3.mem"), "three");
    EXPECT_EQ(dir.read("plet.ini"), "[plet]\r\nButton3_Caption=Three\r\n");
    EXPECT_EQ(captions.source, "Three");
    EXPECT_EQ(captions.target, "Three");
}

// The captions come from the settings file, so no caption can be taken from a stale screen.
TEST_F(ExchangeButtonSlotsTest, CaptionsFollowTheFilesAsStored) {
    dir.write("plet.ini", "[plet]\r\nButton1_Caption=One\r\nButton2_Caption=Two\r\n");
    dir.write("KQ1.mem", "one");
    dir.write("KQ2.mem", "two");
    // Slot 1 is passed as source and slot 2 as target. source therefore comes back as "Two", the
    // caption slot 1 now carries.
    const ExchangedCaptions captions =
        Exchange_Button_Slots(files, dir.path(), dir / "plet.ini", 1, 2);
    EXPECT_EQ(dir.read("KQ1.mem"), "two");
    EXPECT_EQ(caption(1), "Two");
    EXPECT_EQ(dir.read("KQ2.mem"), "one");
    EXPECT_EQ(caption(2), "One");
    EXPECT_EQ(captions.source, "Two");
    EXPECT_EQ(captions.target, "One");
}

// Rename 2 is refused and rolled back, so the exchange throws. plet.ini must still match its
// starting bytes: no caption is written when the files could not be exchanged.
TEST_F(ExchangeButtonSlotsTest, RefusedFilesLeaveTheKeysAlone) {
    const std::string settings = "[plet]\r\nButton3_Caption=Three\r\nButton7_Caption=Seven\r\n";
    dir.write("plet.ini", settings);
    write_all(dir, kBoth);
    RefusingFileSystem refusing({2});
    EXPECT_THROW(Exchange_Button_Slots(refusing, dir.path(), dir / "plet.ini", 3, 7), AppError);
    EXPECT_EQ(dir.read("plet.ini"), settings);
    EXPECT_EQ(dir.read("KQ3.mem"), "three");
    EXPECT_EQ(dir.read("KQ7.mem"), "seven");
}

TEST_F(ExchangeButtonSlotsTest, UnwritableSettingsPutTheFilesBack) {
    // A directory in place of the settings file makes writing the settings fail after the files
    // were already exchanged.
    fs::create_directory(dir / "plet.ini");
    write_all(dir, kBoth);
    EXPECT_THROW(Exchange_Button_Slots(files, dir.path(), dir / "plet.ini", 3, 7), AppError);
    EXPECT_EQ(dir.read("KQ3.mem"), "three");
    EXPECT_EQ(dir.read("KQ7.mem"), "seven");
    // The files are swapped back, and no KQ7.tmp is left from that work.
    EXPECT_FALSE(dir.exists("KQ7.tmp"));
}

}  // namespace
}  // namespace zd

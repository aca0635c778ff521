/*
 * Tests ChangeHistory, which saves each change to button slots as a numbered entry file in a
 * history folder under the data folder, then lists, loads and walks back through the entries for
 * undo. The fixture opens a history on a fresh temporary folder with a clock that reads the member
 * now, so tests set entry times by moving that value. Cases cover exact round trips of snapshots,
 * newest-first summaries that hide secret text, pruning by entry count and by total file bytes,
 * numbering across restarts, stray files, write failures, folder permissions and the undo walk.
 */
#include "core/change_history.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/app_error.h"
#include "core/file_helpers.h"
#include "temp_dir.h"

namespace zd {
namespace {

using namespace std::string_literals;
using testing::TempDir;
namespace fs = std::filesystem;

// Fields in order: slot, caption, group, secret flag, then the definition bytes, where nullopt
// means the slot had no file.
SlotSnapshot snapshot(int slot, std::optional<std::string> bytes, std::string caption = "Caption",
                      bool secret = false) {
    return {slot, std::move(caption), "Group", secret, std::move(bytes)};
}

std::vector<EntryId> listed_ids(const ChangeHistory& history) {
    std::vector<EntryId> ids;
    for (const auto& entry : history.list()) {
        ids.push_back(entry.id);
    }
    return ids;
}

// Sorted because directory iteration order is unspecified.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A history over a fresh data folder, with a clock that stands still unless moved.
class ChangeHistoryTest : public ::testing::Test {
  protected:
    ChangeHistory open(HistoryBounds bounds = {}) {
        // The lambda reads now at each call, so moving now between records changes the time
        // stored.
        return ChangeHistory(dir.path(), bounds, [this] { return now; });
    }

    EntryId record(ChangeHistory& history, ChangeKind kind, std::vector<SlotSnapshot> snapshots) {
        // On failure the history's own message is printed and 0 is returned so the test can
        // continue.
        const auto outcome = history.record(kind, snapshots);
        EXPECT_TRUE(outcome.recorded()) << outcome.error_message;
        return outcome.id.value_or(0);
    }

    const TempDir dir;
    std::int64_t now = 1'700'000'000;
};

// Opening, listing, asking for an undo and loading create no history folder.
TEST_F(ChangeHistoryTest, NothingIsReadOrMadeUntilTheFirstChange) {
    const auto history = open();
    EXPECT_TRUE(history.list().empty());
    EXPECT_FALSE(history.next_to_undo());
    EXPECT_FALSE(history.load(1));
    EXPECT_FALSE(fs::exists(dir / "history"));
}

// Every byte comes back as it was: a slot without a file stays without one, a file of zero
// bytes stays one, and line breaks, NULs and bytes that are no UTF-8 are kept as they stand.
TEST_F(ChangeHistoryTest, EntriesComeBackByteForByte) {
    const std::vector<SlotSnapshot> cases = {
        snapshot(1, std::nullopt),
        snapshot(2, ""),
        snapshot(3, "first\r\nsecond\r\n"),
        snapshot(4, "lone\nLF and lone\rCR"),
        snapshot(5, "nul\0inside\0"s),
        snapshot(6, "\xFF\xFE\xC3(invalid UTF-8\x80"),
        snapshot(7, "\n"),
        {750, "caption\r\nwith\0break"s, "group\nname\xE9", true, "secret\r\ntext"},
        {8, "", "", false, "end\n"},
    };
    auto history = open();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.slot);
        // A minute per case, so each stored time is checked against a distinct value.
        now += 60;
        const EntryId id = record(history, ChangeKind::SetUp, {each});
        const auto entry = history.load(id);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->id, id);
        // The loaded record must match in time, kind and snapshot, including whether the bytes
        // were present.
        EXPECT_EQ(entry->record, (HistoryRecord{now, ChangeKind::SetUp, {each}}));
    }
}

TEST_F(ChangeHistoryTest, AnEntryKeepsEverySlotOfItsChangeAndItsKind) {
    struct Case {
        ChangeKind kind;
        std::vector<SlotSnapshot> snapshots;
    };
    const Case cases[] = {
        {ChangeKind::SetUp, {snapshot(1, "a")}},
        {ChangeKind::Erase, {snapshot(2, "b")}},
        {ChangeKind::Exchange, {snapshot(3, "c"), snapshot(40, std::nullopt)}},
        {ChangeKind::Migration, {snapshot(5, "")}},
        {ChangeKind::Undo, {snapshot(3, std::nullopt), snapshot(40, "c")}},
        {ChangeKind::Restore, {snapshot(6, "d", "", true)}},
    };
    auto history = open();
    for (const auto& each : cases) {
        const auto entry = history.load(record(history, each.kind, each.snapshots));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->record.kind, each.kind);
        EXPECT_EQ(entry->record.snapshots, each.snapshots);
    }
}

TEST_F(ChangeHistoryTest, TheListShowsTheNewestFirst) {
    auto history = open();
    record(history, ChangeKind::SetUp, {snapshot(1, "one\r\ntwo", "First")});
    now += 5;
    record(history, ChangeKind::Exchange,
           {snapshot(2, "\xE9t\xE9\nnext", "Second"), snapshot(3, std::nullopt, "Third")});
    now += 5;
    record(history, ChangeKind::Erase, {snapshot(4, "", "Fourth")});

    // Ids count from 1. A summary keeps only the first line of each text, shows the single byte
    // \xE9 as UTF-8 é, and shows an empty first line for a slot without a file.
    const std::vector<EntrySummary> expected = {
        {3, now, ChangeKind::Erase, {{4, "Fourth", "Group", false, ""}}},
        {2,
         now - 5,
         ChangeKind::Exchange,
         {{2, "Second", "Group", false, "\xC3\xA9t\xC3\xA9"}, {3, "Third", "Group", false, ""}}},
        {1, now - 10, ChangeKind::SetUp, {{1, "First", "Group", false, "one"}}},
    };
    EXPECT_EQ(history.list(), expected);
}

TEST_F(ChangeHistoryTest, TheListNeverShowsTheTextOfASecretSlot) {
    auto history = open();
    record(history, ChangeKind::Exchange,
           {snapshot(1, "PIN 1234\r\nmore", "Bank", true), snapshot(2, "plain", "Note")});
    const auto listed = history.list();
    ASSERT_EQ(listed.size(), 1U);
    ASSERT_EQ(listed[0].snapshots.size(), 2U);
    EXPECT_TRUE(listed[0].snapshots[0].secret);
    EXPECT_EQ(listed[0].snapshots[0].first_line, "");
    EXPECT_EQ(listed[0].snapshots[0].caption, "Bank");
    EXPECT_EQ(listed[0].snapshots[1].first_line, "plain");
    // The whole entry still holds it, so that it can be put back.
    EXPECT_EQ(history.load(listed[0].id)->record.snapshots[0].definition_bytes, "PIN 1234\r\nmore");
}

TEST_F(ChangeHistoryTest, TheOldestEntriesGoBeyondTheNumberKept) {
    struct Case {
        std::size_t max_entries;
        int records;
        std::vector<EntryId> kept;
    };
    const Case cases[] = {
        {3, 2, {2, 1}}, {3, 3, {3, 2, 1}}, {3, 5, {5, 4, 3}},
        {1, 4, {4}},    {0, 2, {2}},  // the change just made is always kept
    };
    // Each case uses a fresh folder and checks both the list and the count of files left, so
    // pruned entries are deleted from disk.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.max_entries);
        const TempDir folder;
        ChangeHistory history(folder.path(), {each.max_entries, HistoryBounds{}.max_bytes});
        for (int slot = 1; slot <= each.records; ++slot) {
            ASSERT_TRUE(history.record(ChangeKind::SetUp, {snapshot(slot, "text")}).recorded());
        }
        EXPECT_EQ(listed_ids(history), each.kept);
        EXPECT_EQ(names_in(folder / "history").size(), each.kept.size());
    }
}

TEST_F(ChangeHistoryTest, TheDefaultBoundsAreFiveHundredEntriesAndSixtyFourMegabytes) {
    const HistoryBounds bounds;
    EXPECT_EQ(bounds.max_entries, 500U);
    EXPECT_EQ(bounds.max_bytes, 64U * 1024 * 1024);
}

// Entry files are a little larger than their texts; the bound counts the files' bytes.
TEST_F(ChangeHistoryTest, TheOldestEntriesGoBeyondTheBytesKept) {
    constexpr std::size_t kK = 1024;
    struct Case {
        const char* name;
        std::vector<std::size_t> text_sizes;
        std::vector<EntryId> kept;
    };
    // A bound of 3.5 kilobytes.
    const Case cases[] = {
        {"all fit", {kK, kK}, {2, 1}},
        {"the oldest goes", {kK, kK, kK, kK}, {4, 3, 2}},
        {"a large one pushes out the oldest", {kK, kK, 2 * kK}, {3, 2}},
        {"a small one fits beside a larger one", {2 * kK, kK}, {2, 1}},
        {"the oldest go first, also where an older small one would fit",
         {kK, 2 * kK, 3 * kK / 2},
         {3}},
        {"one over the bound is kept alone", {kK, 5 * kK}, {2}},
        {"until the next change", {kK, 5 * kK, kK}, {3}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const TempDir folder;
        // Removal goes strictly by age. With 1 KB, 2 KB and 1.5 KB texts, dropping entry 1 still
        // leaves 3.5 KB of text plus file overhead, so entry 2 goes as well, even though entry 1
        // alone would have fitted beside entry 3. A newest entry larger than the bound is kept
        // alone until the next change.
        ChangeHistory history(folder.path(), {500, 7 * kK / 2});
        int slot = 0;
        for (const auto size : each.text_sizes) {
            ASSERT_TRUE(
                history.record(ChangeKind::SetUp, {snapshot(++slot, std::string(size, 'k'))})
                    .recorded());
        }
        EXPECT_EQ(listed_ids(history), each.kept);
    }
}

// A bound of two leaves entries 2 and 3 on disk. After reopening, the next id continues from the
// highest one. File names are the id in twelve zero-padded digits plus ".change".
TEST_F(ChangeHistoryTest, NumbersGoOnRisingAfterARestart) {
    {
        auto history = open({2, HistoryBounds{}.max_bytes});
        for (int slot = 1; slot <= 3; ++slot) {
            record(history, ChangeKind::Erase, {snapshot(slot, "x")});
        }
    }
    auto reopened = open({2, HistoryBounds{}.max_bytes});
    EXPECT_EQ(listed_ids(reopened), (std::vector<EntryId>{3, 2}));
    EXPECT_EQ(record(reopened, ChangeKind::SetUp, {snapshot(9, "y")}), 4U);
    EXPECT_EQ(names_in(dir / "history"),
              (std::vector<std::string>{"000000000003.change", "000000000004.change"}));
}

// What a kill or another program can leave in the folder: a cut entry (written by hand, as
// the program's own writes never leave one), a temporary file of a write that never ended,
// files of other programs.
TEST_F(ChangeHistoryTest, WhatIsNoWholeEntryIsPassedOverAndLeftoversRemoved) {
    auto history = open();
    record(history, ChangeKind::SetUp, {snapshot(1, "kept text")});
    const auto folder = dir / "history";
    std::string whole;
    {
        std::ifstream in(folder / "000000000001.change", std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto write = [&folder](const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    };
    // The folder now also holds half an entry, an empty entry, a write's temporary file, an
    // unrelated file, a name without the twelve digits, and a directory with an entry's name.
    write("000000000002.change", whole.substr(0, whole.size() / 2));
    write("000000000003.change", "");
    write("000000000004.change.~1234.new", whole);
    // Backdated by an hour; the test expects this leftover gone after the next record.
    fs::last_write_time(folder / "000000000004.change.~1234.new",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    write("notes.txt", whole);
    write("5.change", whole);
    fs::create_directory(folder / "000000000006.change");

    EXPECT_EQ(listed_ids(history), std::vector<EntryId>{1});
    EXPECT_EQ(history.next_to_undo()->id, 1U) << "the newest readable entry";
    // The directory named 000000000006.change holds the highest number on disk, so the new entry
    // takes 7.
    EXPECT_EQ(record(history, ChangeKind::Erase, {snapshot(2, "x")}), 7U)
        << "no number on disk is used again";
    EXPECT_EQ(listed_ids(history), (std::vector<EntryId>{7, 1}));
    EXPECT_FALSE(fs::exists(folder / "000000000004.change.~1234.new"));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    // Files whose names are not entry names are left in place.
    EXPECT_TRUE(fs::exists(folder / "5.change"));
}

TEST_F(ChangeHistoryTest, AHistoryThatCannotBeWrittenSaysSoAndTouchesNothing) {
    // A file named history stands where the folder must go, so recording fails with the
    // create-file message naming it and changes neither file.
    dir.write("history", "a file of the user's");
    dir.write("KQ1.mem", "text");
    auto history = open();
    const auto outcome = history.record(ChangeKind::Erase, {snapshot(1, "text")});
    EXPECT_FALSE(outcome.recorded());
    EXPECT_EQ(outcome.error_message, cannot_create_file_message(display_path(dir / "history")));
    EXPECT_EQ(dir.read("history"), "a file of the user's");
    EXPECT_EQ(dir.read("KQ1.mem"), "text");
    EXPECT_TRUE(history.list().empty());
}

// Write permissions stop nobody who acts as root, and some file systems hold none.
bool refuses_new_files(const fs::path& folder) {
    const auto probe = folder / "probe";
    if (std::ofstream(probe).is_open()) {
        fs::remove(probe);
        return false;
    }
    return true;
}

TEST_F(ChangeHistoryTest, AReadOnlyFolderSaysWhichFileCouldNotBeMade) {
    // With the data folder read-only, the history folder cannot be made and the message names it;
    // with the history folder read-only, the message names the first entry file instead.
    for (const bool history_exists : {false, true}) {
        SCOPED_TRACE(history_exists ? "read-only history folder" : "read-only data folder");
        const TempDir data;
        const auto read_only = history_exists ? data / "history" : data.path();
        fs::create_directories(read_only);
        fs::permissions(read_only, fs::perms::owner_read | fs::perms::owner_exec);
        // Skipped rather than failed where permissions do not stop this user.
        if (!refuses_new_files(read_only)) {
            GTEST_SKIP() << "this user may write into a read-only folder";
        }
        ChangeHistory history(data.path());
        const auto outcome = history.record(ChangeKind::SetUp, {snapshot(1, "text")});
        EXPECT_FALSE(outcome.recorded());
        EXPECT_EQ(
            outcome.error_message,
            cannot_create_file_message(display_path(
                history_exists ? data / "history" / "000000000001.change" : data / "history")));
    }
}

// A text that only its owner may read must not become readable by others through its copy in
// the history.
TEST_F(ChangeHistoryTest, OnlyTheOwnerMayReadANewHistoryFolder) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows folders hold no permission bits";
#endif
    // The data folder starts open to all, so the history folder's owner-only mode must come from
    // its creation, not from its parent.
    fs::permissions(dir.path(), fs::perms::all);
    auto history = open();
    record(history, ChangeKind::SetUp, {snapshot(1, "private")});
    EXPECT_EQ(fs::status(dir / "history").permissions() & fs::perms::mask, fs::perms::owner_all);
}

TEST_F(ChangeHistoryTest, ASlotOutsideTheGridIsRefused) {
    auto history = open();
    // Slots run from 1 to 750. Slots 0 and 751, like an empty snapshot list, throw
    // invalid_argument before any folder is made.
    for (const int slot : {0, 751}) {
        EXPECT_THROW(history.record(ChangeKind::SetUp, {snapshot(slot, "x")}),
                     std::invalid_argument);
    }
    EXPECT_THROW(history.record(ChangeKind::SetUp, {}), std::invalid_argument);
    EXPECT_FALSE(fs::exists(dir / "history"));
}

// The window's loop: take the entry, record the slots as the undo finds them, put the entry's
// slots back, tell the history.
class UndoThroughHistory : public ChangeHistoryTest {
  protected:
    // The id of the entry put back; nothing when none was left.
    std::optional<EntryId> undo(ChangeHistory& history) {
        const auto entry = history.next_to_undo();
        if (!entry) {
            return std::nullopt;
        }
        std::vector<SlotSnapshot> now_standing;
        for (const auto& each : entry->record.snapshots) {
            now_standing.push_back(snapshot(each.slot, "as it stands"));
        }
        // The slots are recorded as an undo entry before undone() is called, as the window's loop
        // does; the walk then passes over that entry.
        record(history, ChangeKind::Undo, now_standing);
        history.undone(entry->id);
        return entry->id;
    }
};

TEST_F(UndoThroughHistory, RepeatedUndosWalkDownTheHistory) {
    auto history = open();
    record(history, ChangeKind::SetUp, {snapshot(1, "a")});
    record(history, ChangeKind::Erase, {snapshot(2, "b")});
    // Entry 3, this undo's own record, is passed over, so the next undo reaches 1.
    EXPECT_EQ(undo(history), 2U);  // records 3
    EXPECT_EQ(undo(history), 1U);  // records 4
    EXPECT_EQ(undo(history), std::nullopt) << "nothing left to undo";
}

TEST_F(UndoThroughHistory, AnUndoAfterAnotherChangeOrARestartUndoesTheUndo) {
    auto history = open();
    record(history, ChangeKind::SetUp, {snapshot(1, "a")});
    EXPECT_EQ(undo(history), 1U);  // records 2
    {
        // A new ChangeHistory on the same folder does not carry the walk. Its newest entry, the
        // undo numbered 2, is undone first. Its own record 3 is then passed over, so the walk
        // reaches 1 and records 4.
        auto restarted = open();
        EXPECT_EQ(undo(restarted), 2U) << "the undo is undone";  // records 3
        EXPECT_EQ(undo(restarted), 1U) << "and the walk goes on below it";
    }
    // The first history still holds its walk, but recording entry 5 ends it. Undoing 5 records 6.
    // The next undo then takes 4, the undo recorded through the other instance, which this walk
    // did not record.
    record(history, ChangeKind::Exchange, {snapshot(1, "a"), snapshot(2, "b")});  // 5
    EXPECT_EQ(undo(history), 5U) << "another change ends the walk";               // 6
    EXPECT_EQ(undo(history), 4U);
}

TEST_F(UndoThroughHistory, AnUndoThatWasNotPutBackLeavesTheWalkWhereItWas) {
    auto history = open();
    record(history, ChangeKind::SetUp, {snapshot(1, "a")});
    record(history, ChangeKind::SetUp, {snapshot(2, "b")});
    // Without undone(), next_to_undo keeps returning the same entry.
    EXPECT_EQ(history.next_to_undo()->id, 2U);
    EXPECT_EQ(history.next_to_undo()->id, 2U) << "asking is not undoing";
}

}  // namespace
}  // namespace zd

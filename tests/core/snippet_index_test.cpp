/*
 * Tests SnippetIndex, which refresh fills from a definition folder and its settings file and which
 * matches, summary and contains then query. SnippetFolder writes captions, group names, secret
 * marks and definition files the way the program does. Each of its calls opens plet.ini, changes
 * one key and saves, so every change is on disk before the next refresh. The cases cover word
 * matching, summaries, how a later refresh notices changed files, captions and marks, slots marked
 * stale, secret slots, pruning of unused words, unreadable files and a cancelled refresh.
 */
#include "core/snippet_index.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/ini_file.h"
#include "core/secret_mark.h"
#include "core/settings_keys.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::TempDir;

// A folder holding a settings file and definition files, as the program leaves them.
class SnippetFolder {
  public:
    // Writes the caption key and then the definition file. An empty caption and empty text, as
    // used below, stand for an erased slot.
    void define(int slot, std::string_view caption, std::string_view text) {
        IniFile settings = IniFile::open(settings_path());
        settings.write_string(settings::kSection, caption_key(slot), caption);
        settings.save();
        write_definition(definition_file_path(dir.path(), slot), text);
    }
    // Changes only the caption and leaves the definition file and its time stamp untouched.
    void rename(int slot, std::string_view caption) {
        IniFile settings = IniFile::open(settings_path());
        settings.write_string(settings::kSection, caption_key(slot), caption);
        settings.save();
    }
    void mark_secret(int slot, bool secret) {
        IniFile settings = IniFile::open(settings_path());
        write_secret_mark(settings, slot, secret);
        settings.save();
    }
    void name_group(int group, std::string_view name) {
        IniFile settings = IniFile::open(settings_path());
        settings.write_string(settings::kSection, group_name_key(group), name);
        settings.save();
    }
    void refresh(SnippetIndex& index) const {
        // The flag is never set, so the refresh runs to its end.
        const std::atomic<bool> cancel = false;
        index.refresh(dir.path(), cancel);
    }
    std::filesystem::path settings_path() const { return dir / settings::kFileName; }

    TempDir dir;
};

struct QueryCase {
    std::string_view query;
    std::vector<int> slots;
};

TEST(SnippetIndex, FindsSlotsWhoseCaptionOrTextHoldsEveryWord) {
    SnippetFolder folder;
    folder.define(1, "Greeting", "Dear Sir,\r\nThank you for your letter.");
    folder.define(2, "Invoice reminder", "Your invoice 2024-17 is overdue.");
    folder.define(17, "Caf\xC3\xA9 address", "Rue de la Paix 5\r\nParis");
    folder.define(750, "Last", "Thank you, and goodbye");
    folder.define(30, "", "Text without a caption is an empty slot");
    folder.define(31, "Caption only", "");
    SnippetIndex index;
    folder.refresh(index);

    // Each word of the query must appear, ignoring case and accents, inside the caption or text of
    // a slot. Results come sorted by slot, so 750 comes last although it was defined before 30. An
    // empty or blank query lists every slot that has a caption.
    const QueryCase cases[] = {
        {"", {1, 2, 17, 31, 750}},
        {"   ", {1, 2, 17, 31, 750}},
        {"thank", {1, 750}},
        {"THANK letter", {1}},
        {"thank goodbye", {750}},
        {"cafe", {17}},               // accent in the caption ignored
        {"CAF\xC3\x89 paris", {17}},  // one word in the caption, one in the text
        {"ank", {1, 750}},            // inside a word
        {"2024-17", {2}},             // punctuation is part of a word
        {"voice overdue.", {2}},
        {"sir,\r\nthank", {1}},  // a line break between typed words separates them
        {"you, and", {750}},
        {"empty", {}},  // a text without a caption is never found
        {"only", {31}},
        {"thank nowhere", {}},
        {"paix5", {}},  // words do not run into each other across a space
    };
    for (const auto& [query, slots] : cases) {
        EXPECT_EQ(index.matches(query), slots) << query;
    }
}

// Slot 16 falls in group 2, since "Letters" named group 2 and the summary reports group 2.
TEST(SnippetIndex, SummaryShowsGroupNameCaptionAndFirstLine) {
    SnippetFolder folder;
    folder.define(16, "Two lines", "First line here\r\nsecond line");
    folder.define(31, "Long", std::string(500, 'x'));
    folder.name_group(2, "Letters");
    SnippetIndex index;
    folder.refresh(index);

    const auto two = index.summary(16);
    ASSERT_TRUE(two.has_value());
    EXPECT_EQ(two->group, 2);
    EXPECT_EQ(two->group_name, "Letters");
    EXPECT_EQ(two->caption, "Two lines");
    EXPECT_EQ(two->first_line, "First line here");

    const auto long_one = index.summary(31);
    ASSERT_TRUE(long_one.has_value());
    // Slot 31's group has no name key, so the summary falls back to a generated label.
    EXPECT_EQ(long_one->group_name, "Group = 3");
    // The first line of a 500-character text is cut to 200 characters.
    EXPECT_EQ(long_one->first_line, std::string(200, 'x'));

    // Slot 1 was never defined, and 0 and 751 lie outside the slots; all three give no summary.
    EXPECT_FALSE(index.summary(1).has_value());
    EXPECT_FALSE(index.summary(0).has_value());
    EXPECT_FALSE(index.summary(751).has_value());
}

TEST(SnippetIndex, RefreshFollowsChangedFilesCaptionsAndErasedSlots) {
    SnippetFolder folder;
    folder.define(1, "One", "apple banana");
    folder.define(2, "Two", "banana cherry");
    folder.define(3, "Three", "cherry");
    SnippetIndex index;
    folder.refresh(index);
    ASSERT_EQ(index.matches("banana"), (std::vector<int>{1, 2}));

    folder.define(1, "One", "apple only, a longer text now");  // another size
    folder.rename(2, "Renamed");
    // Clearing both the caption and the text erases the slot, so the refresh must drop it:
    // contains(3) is false afterwards.
    folder.define(3, "", "");  // erased
    folder.refresh(index);

    EXPECT_EQ(index.matches("banana"), (std::vector<int>{2}));
    EXPECT_EQ(index.matches("longer"), (std::vector<int>{1}));
    EXPECT_EQ(index.matches("renamed"), (std::vector<int>{2}));
    EXPECT_TRUE(index.matches("three").empty());
    EXPECT_TRUE(index.matches("cherry") == (std::vector<int>{2}));
    EXPECT_FALSE(index.contains(3));
}

TEST(SnippetIndex, SlotsMarkedStaleAreReadAgainWhateverTheirStamps) {
    // Two files of one size and one time stamp exchanged by renaming, as a drag exchanges
    // them: the stamps alone cannot tell.
    SnippetFolder folder;
    folder.define(1, "One", "apple");
    folder.define(2, "Two", "grape");
    const auto first = definition_file_path(folder.dir.path(), 1);
    const auto second = definition_file_path(folder.dir.path(), 2);
    // The second file is given the first one's time stamp, so after the swap both paths show the
    // same size and time as before.
    std::filesystem::last_write_time(second, std::filesystem::last_write_time(first));
    SnippetIndex index;
    folder.refresh(index);

    const auto parked = folder.dir / "parked";
    std::filesystem::rename(first, parked);
    std::filesystem::rename(second, first);
    std::filesystem::rename(parked, second);
    // Marking both slots stale makes the next refresh read them again. Without it the index would
    // still find "apple" in slot 1.
    index.mark_stale(1);
    index.mark_stale(2);
    folder.refresh(index);

    EXPECT_EQ(index.matches("apple"), (std::vector<int>{2}));
    EXPECT_EQ(index.matches("grape"), (std::vector<int>{1}));
}

TEST(SnippetIndex, ASecretSlotIsFoundByItsCaptionAloneAndShowsNoText) {
    SnippetFolder folder;
    folder.define(1, "Bank PIN", "4711 hunter2\r\nsecond line");
    folder.define(2, "Note", "hunter2 is the dog's name");
    folder.mark_secret(1, true);
    SnippetIndex index;
    folder.refresh(index);
    // The secret slot's text is not searched, so "hunter2" finds only slot 2. The caption is still
    // searched, and an empty query lists the slot.
    EXPECT_EQ(index.matches("hunter2"), (std::vector<int>{2}));
    EXPECT_EQ(index.matches("bank"), (std::vector<int>{1}));
    EXPECT_EQ(index.matches(""), (std::vector<int>{1, 2}));
    const auto secret = index.summary(1);
    ASSERT_TRUE(secret.has_value());
    EXPECT_EQ(secret->caption, "Bank PIN");
    EXPECT_EQ(secret->first_line, "");

    // The mark alone changes, the file's stamp does not: its text comes and goes with it.
    folder.mark_secret(1, false);
    // Only the mark changed. The refresh must react to the settings as well as to the files'
    // stamps for the text to come back.
    folder.refresh(index);
    EXPECT_EQ(index.matches("hunter2"), (std::vector<int>{1, 2}));
    EXPECT_EQ(index.summary(1)->first_line, "4711 hunter2");
    folder.mark_secret(1, true);
    folder.refresh(index);
    EXPECT_EQ(index.matches("4711"), (std::vector<int>{}));
    EXPECT_EQ(index.summary(1)->first_line, "");
}

TEST(SnippetIndex, ManyReplacedTextsLeaveNoStaleWords) {
    // Enough distinct words to make the index drop its unused ones along the way.
    SnippetIndex index;
    // Four rounds of 3000 distinct words each replace the texts of slots 1 to 3. The bound checked
    // at the end leaves room for about one round, not the 12000 words of all four.
    for (int round = 0; round < 4; ++round) {
        std::string text;
        for (int word = 0; word < 3000; ++word) {
            text += "w" + std::to_string(round) + "x" + std::to_string(word) + " ";
        }
        for (int slot = 1; slot <= 3; ++slot) {
            index.put(prepare_snippet(slot, "Slot", text + "slot" + std::to_string(slot), {}));
        }
    }
    // No word of round 0 remains, not even as a match inside a longer word.
    EXPECT_TRUE(index.matches("w0x").empty());
    EXPECT_EQ(index.matches("w3x2999"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(index.matches("slot2"), (std::vector<int>{2}));
    EXPECT_LE(index.word_count(), 3003U);
}

TEST(SnippetIndex, UnreadableFileIsFoundByItsCaption) {
    SnippetFolder folder;
    folder.define(4, "Locked away", "secret words");
    // A directory in place of the definition file leaves no text to read. The slot must still be
    // indexed by its caption.
    std::filesystem::remove(definition_file_path(folder.dir.path(), 4));
    std::filesystem::create_directory(definition_file_path(folder.dir.path(), 4));
    SnippetIndex index;
    folder.refresh(index);
    EXPECT_EQ(index.matches("locked"), (std::vector<int>{4}));
    EXPECT_TRUE(index.matches("secret").empty());
}

TEST(SnippetIndex, CancelledRefreshStopsBeforeReadingEverySlot) {
    SnippetFolder folder;
    for (int slot = 1; slot <= 10; ++slot) {
        folder.define(slot, "Early", "alpha");
    }
    folder.define(700, "Late", "omega");
    SnippetIndex index;
    std::atomic<bool> cancel = false;
    int reports = 0;
    // The callback sets the flag on its first call. By then the ten early slots are already
    // readable, and the refresh must stop before reaching slot 700.
    index.refresh(folder.dir.path(), cancel, [&] {
        ++reports;
        cancel = true;
    });
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(index.matches("alpha").size(), 10U);
    EXPECT_TRUE(index.matches("omega").empty());

    // Nothing read, nothing reported; what was left out is read now.
    cancel = false;
    reports = 0;
    // The second refresh reads only slot 700, which was left out, and reports once. The third
    // finds nothing new and does not call the callback, so reports stays at 1.
    index.refresh(folder.dir.path(), cancel, [&] { ++reports; });
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(index.matches("omega"), (std::vector<int>{700}));
    index.refresh(folder.dir.path(), cancel, [&] { ++reports; });
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace zd

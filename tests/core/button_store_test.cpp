/*
 * Tests the button store: slots map to groups of fifteen, settings keys and definition file names
 * come from the slot, and definition files are read and written in the encodings the program uses.
 * Reads turn every line break into CRLF and give UTF-8 text. Writes use Windows-1252 where the
 * text fits it and UTF-8 behind a byte order mark otherwise, leaving no other file behind.
 */
#include "core/button_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_error.h"
#include "temp_dir.h"
#include "utf16_bytes.h"

namespace zd {
namespace {

using testing::TempDir;

// Runs the action and returns the AppError message it raises, or "no error", so a test compares
// the message directly.
template <typename Action>
std::string error_message_of(Action action) {
    try {
        action();
    } catch (const AppError& error) {
        return error.what();
    }
    return "no error";
}

// File names in a folder, used to show that a write leaves no temporary or extra file beside the
// definition.
std::set<std::string> entries_of(const std::filesystem::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(ButtonStore, GroupOfSlot) {
    // Fifteen slots to a group: slot 16 starts group 2, and slots 736 to 750 make group 50.
    const std::vector<std::pair<int, int>> cases = {{1, 1},  {15, 1},   {16, 2},  {30, 2},
                                                    {31, 3}, {736, 50}, {750, 50}};
    for (const auto& [slot, group] : cases) {
        EXPECT_EQ(group_of_slot(slot), group) << slot;
    }
}

TEST(ButtonStore, KeysAndFileNames) {
    EXPECT_EQ(caption_key(7), "Button7_Caption");
    EXPECT_EQ(caption_key(750), "Button750_Caption");
    EXPECT_EQ(group_name_key(3), "Button_Group3_Caption");
    EXPECT_EQ(group_display_name(12), "Group = 12");

    const std::filesystem::path directory = "/opt/zadudeded";
    EXPECT_EQ(definition_file_path(directory, 7), directory / "KQ7.mem");
    EXPECT_EQ(definition_file_path(directory, 750), directory / "KQ750.mem");
}

class DefinitionFile : public ::testing::Test {
  protected:
    TempDir directory;
    std::filesystem::path file = definition_file_path(directory.path(), 7);
};

TEST_F(DefinitionFile, AbsentAndEmptyFilesHoldNoText) {
    EXPECT_EQ(read_definition(file), "");
    directory.write("KQ7.mem", "");
    EXPECT_EQ(read_definition(file), "");
}

struct ReadCase {
    std::string bytes;
    std::string text;
    std::string written_again;
};

// Each case gives the bytes on disk, the text read, and the bytes after writing that text back. A
// text wholly within Windows-1252 is written that way even when it was read from UTF-8 or UTF-16.
// A text holding characters outside it, such as ā or an emoji, is written as UTF-8 with the mark.
TEST_F(DefinitionFile, ReadsWithCrLfBreaksAndWritesBackAsRead) {
    const std::vector<ReadCase> cases = {
        {"one\ntwo", "one\r\ntwo", "one\r\ntwo"},
        {"one\r\ntwo", "one\r\ntwo", "one\r\ntwo"},
        {"a\rb\r", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"\r\r\n\n", "\r\n\r\n\r\n", "\r\n\r\n\r\n"},
        {"caf\xE9 \x80", "caf\u00E9 \u20AC", "caf\xE9 \x80"},
        {"\xEF\xBB\xBF\u0101\nb", "\u0101\r\nb", "\xEF\xBB\xBF\u0101\r\nb"},
        // Plain text behind the mark needs no mark to be written again.
        {"\xEF\xBB\xBFplain\n", "plain\r\n", "plain\r\n"},
        // Invalid UTF-8 behind the mark reads as Windows-1252; the text then fits it.
        {"\xEF\xBB\xBF"
         "caf\xE9\n",
         "caf\u00E9\r\n", "caf\xE9\r\n"},
        // Other editors' files: read as saved, written back as the program writes.
        {"caf\u00E9\nna\u00EFve \u20AC", "caf\u00E9\r\nna\u00EFve \u20AC",
         "caf\xE9\r\nna\xEFve \x80"},
        {"\u0101\n", "\u0101\r\n", "\xEF\xBB\xBF\u0101\r\n"},
        {testing::utf16_file(u"caf\u00E9\nb\r"), "caf\u00E9\r\nb\r\n", "caf\xE9\r\nb\r\n"},
        {testing::utf16_file(u"\U0001F600\r\n", testing::ByteOrder::Big), "\U0001F600\r\n",
         "\xEF\xBB\xBF\U0001F600\r\n"},
    };
    for (const auto& [bytes, text, written_again] : cases) {
        directory.write("KQ7.mem", bytes);
        const auto read = read_definition(file);
        EXPECT_EQ(read, text) << bytes;
        write_definition(file, read);
        EXPECT_EQ(directory.read("KQ7.mem"), written_again) << bytes;
    }
}

TEST_F(DefinitionFile, ReadsAHundredMegabyteFile) {
    constexpr std::string_view kLine = "Line with caf\xE9 and \x80 sign\n";
    constexpr std::string_view kReadLine = "Line with caf\u00E9 and \u20AC sign\r\n";
    // One line more than fits in 100 MiB, so the file is just over that size.
    constexpr std::size_t kLines = (100U << 20) / kLine.size() + 1;
    std::string bytes;
    bytes.reserve(kLines * kLine.size());
    std::string expected;
    expected.reserve(kLines * kReadLine.size());
    for (std::size_t i = 0; i < kLines; ++i) {
        bytes.append(kLine);
        expected.append(kReadLine);
    }
    directory.write("KQ7.mem", bytes);
    // The source bytes are freed before the read, so the file's bytes, the text and the
    // expectation are not all held in memory at once.
    bytes.clear();
    bytes.shrink_to_fit();

    const auto text = read_definition(file);
    ASSERT_EQ(text.size(), expected.size());
    // Compared as a bool so that a failure does not print two strings of a hundred megabytes.
    EXPECT_TRUE(text == expected);
}

struct WriteCase {
    std::string_view text;
    std::string_view bytes;
};

TEST_F(DefinitionFile, WritesTheTextExactlyAsItStands) {
    const std::vector<WriteCase> cases = {
        {"one\r\ntwo", "one\r\ntwo"},
        {"no break at the end", "no break at the end"},
        {"ends with a break\r\n", "ends with a break\r\n"},
        {"\u20AC and \u00E9", "\x80 and \xE9"},
        {"\u0101", "\xEF\xBB\xBF\u0101"},
        {"\u65E5\u672C", "\xEF\xBB\xBF\u65E5\u672C"},
        {"", ""},
    };
    // Old text goes in first, so every write must replace a file that already exists.
    directory.write("KQ7.mem", "old text");
    for (const auto& [text, bytes] : cases) {
        write_definition(file, text);
        EXPECT_EQ(directory.read("KQ7.mem"), bytes) << text;
        EXPECT_EQ(read_definition(file), text) << text;
    }
    // Only the definition is left: replacing it leaves no temporary file.
    EXPECT_EQ(entries_of(directory.path()), std::set<std::string>{"KQ7.mem"});
}

TEST_F(DefinitionFile, AFileWhereTheDirectoryMustBeCannotBeCreated) {
    directory.write("blocker", "not a directory");
    // The path needs "blocker" to be a directory, but it is a plain file, so the write fails. The
    // test also checks that the blocker is untouched and that reading the absent file gives empty
    // text.
    const auto blocked = definition_file_path(directory / "blocker", 7);
    EXPECT_EQ(error_message_of([&] { write_definition(blocked, "text"); }),
              "Cannot create file " + blocked.string());
    EXPECT_EQ(directory.read("blocker"), "not a directory");
    EXPECT_EQ(entries_of(directory.path()), std::set<std::string>{"blocker"});
    EXPECT_EQ(read_definition(blocked), "");
}

TEST_F(DefinitionFile, ADirectoryWhereTheFileMustBeCannotBeWrittenOrRead) {
    // A directory in the file's place makes both writing and reading fail, each with its own
    // message, and the directory stays empty.
    std::filesystem::create_directory(file);
    EXPECT_EQ(error_message_of([&] { write_definition(file, "text"); }),
              "Cannot create file " + file.string());
    EXPECT_EQ(error_message_of([&] { read_definition(file); }),
              "Cannot open file " + file.string());
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_TRUE(std::filesystem::is_empty(file));
    EXPECT_EQ(entries_of(directory.path()), std::set<std::string>{"KQ7.mem"});
}

}  // namespace
}  // namespace zd

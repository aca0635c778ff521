/*
 * Tests the helpers behind setting up a button: the caption chosen from a typed name and text, the
 * size limit for editing, the beginning of an oversized text kept for display, and reading a text
 * file the user picks.
 */
#include "core/button_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/app_error.h"
#include "core/file_helpers.h"
#include "temp_dir.h"
#include "utf16_bytes.h"

namespace zd {
namespace {

using testing::TempDir;

struct CaptionCase {
    std::string_view typed_name;
    std::string_view text;
    std::string_view caption;
};

class CaptionAfterSetupTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionAfterSetupTest, NameTextAndNoName) {
    const CaptionCase& c = GetParam();
    EXPECT_EQ(caption_after_setup(c.typed_name, c.text), c.caption);
}

// A typed name, even a single space, is kept as it stands; with no name the caption is empty only
// when the text is too, and "<No Name>" otherwise.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaptionAfterSetupTest,
    ::testing::Values(CaptionCase{"", "", ""}, CaptionCase{"", "text", "<No Name>"},
                      // A single line break is a line.
                      CaptionCase{"", "\r\n", "<No Name>"}, CaptionCase{"Name", "", "Name"},
                      CaptionCase{"Name", "text", "Name"}, CaptionCase{" ", "", " "}));

// The limit is inclusive: exactly 1048576 bytes can still be edited.
TEST(TextTooLargeToEdit, BeyondOneMegabyte) {
    EXPECT_FALSE(too_large_to_edit(0));
    EXPECT_FALSE(too_large_to_edit(1024 * 1024));
    EXPECT_TRUE(too_large_to_edit(1024 * 1024 + 1));
}

struct BeginningCase {
    std::string text;
    std::string beginning;
};

TEST(TextTooLargeToEdit, ItsBeginningIsWholeLinesOrWholeCharacters) {
    const std::string line(99, 'x');  // 101 bytes with its line break
    std::string lines;
    while (lines.size() < 70 * 1024) {
        lines += line + "\r\n";
    }
    // 648 whole lines fill 65448 bytes; the 649th would end beyond 64 KB.
    const std::string shown_lines = lines.substr(0, 648 * 101 - 2);
    // A two-byte character straddles the 64 KB mark.
    const std::string long_line = std::string(65535, 'y') + "\u00E9" + std::string(10, 'z');
    const std::vector<BeginningCase> cases = {
        {"short\r\ntext", "short\r\ntext"},
        {lines, shown_lines},
        {long_line, std::string(65535, 'y')},
        // A lone first line break gives way to the cut within the long line after it.
        {"\r\n" + std::string(70000, 'w'), "\r\n" + std::string(65534, 'w')},
    };
    for (const auto& [text, beginning] : cases) {
        EXPECT_EQ(beginning_of_text(text), beginning) << text.substr(0, 20);
    }
}

// Lone LF and lone CR both become CRLF, and the single byte \xE9 comes back as UTF-8 é; a file
// built by utf16_file is decoded to the same text.
TEST(ReadChosenTextFile, ReadsLikeADefinitionFile) {
    TempDir dir;
    dir.write("notes.txt", "one\ntwo\rthree caf\xE9");
    EXPECT_EQ(read_chosen_text_file(dir / "notes.txt"), "one\r\ntwo\r\nthree caf\xC3\xA9");
    dir.write("unicode.txt", testing::utf16_file(u"caf\u00E9\n\u03A9"));
    EXPECT_EQ(read_chosen_text_file(dir / "unicode.txt"), "caf\u00E9\r\n\u03A9");
    dir.write("empty.txt", "");
    EXPECT_EQ(read_chosen_text_file(dir / "empty.txt"), "");
}

TEST(ReadChosenTextFile, AFileThatIsGoneCannotBeOpened) {
    TempDir dir;
    const auto gone = dir / "gone.txt";
    try {
        read_chosen_text_file(gone);
        FAIL() << "no error";
    } catch (const AppError& error) {
        // The error text names the path in its display form.
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + display_path(gone));
    }
}

TEST(ReadChosenTextFile, ADirectoryCannotBeOpened) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder.txt");
    EXPECT_THROW(read_chosen_text_file(dir / "folder.txt"), AppError);
}

}  // namespace
}  // namespace zd

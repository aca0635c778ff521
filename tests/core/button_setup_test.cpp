#include "core/button_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/app_error.h"
#include "core/button_store.h"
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

INSTANTIATE_TEST_SUITE_P(
    Cases, CaptionAfterSetupTest,
    ::testing::Values(CaptionCase{"", "", ""}, CaptionCase{"", "text", "<No Name>"},
                      // A single line break is a line.
                      CaptionCase{"", "\r\n", "<No Name>"}, CaptionCase{"Name", "", "Name"},
                      CaptionCase{"Name", "text", "Name"}, CaptionCase{" ", "", " "}));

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

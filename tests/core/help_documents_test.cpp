/*
 * Tests the help commands that open documents: a readme named after the executable, a catalog file
 * beside it, and a log path. FakeLauncher records the documents it opens and can pretend the
 * viewer is missing. ScriptedPrompter records message boxes. Each test checks one of two outcomes:
 * a document opened with no message, or nothing opened and a single information box with only an
 * OK button.
 */
#include "core/help_documents.h"

#include <gtest/gtest.h>

#include "fake_launcher.h"
#include "scripted_prompter.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::FakeLauncher;
using testing::ScriptedPrompter;
using testing::TempDir;

// The message expected whenever the catalog file is absent or is a directory.
const std::string kCatalogMissing =
    "Quorl's Shareware Catalog is not in the same directory as Zadudeded v5.0F.  The required "
    "file 'catalog.txt' was included in the distribution ZIP file.  Please unzip this file and "
    "try again.";

class HelpDocumentsTest : public ::testing::Test {
  protected:
    // The host is Windows by default. Choosing Linux changes which viewer the missing-viewer
    // message names.
    HelpContext context(HostSystem host = HostSystem::Windows) {
        return {launcher, prompter, host};
    }

    // Every failure path must leave nothing opened and exactly one box.
    void expect_only_message(std::string_view text) {
        EXPECT_TRUE(launcher.opened_documents.empty());
        ASSERT_EQ(prompter.boxes.size(), 1U);
        EXPECT_EQ(prompter.boxes[0].text, text);
        EXPECT_EQ(prompter.boxes[0].kind, MessageKind::Information);
        EXPECT_EQ(prompter.boxes[0].buttons, std::vector{MessageButton::Ok});
    }

    TempDir dir;
    FakeLauncher launcher;
    ScriptedPrompter prompter;
};

TEST_F(HelpDocumentsTest, ReadmeNameIsTheExecutableNameCutAtItsFirstDot) {
    const auto folder = std::filesystem::path("/opt") / "My Tools";
    // Everything from the first dot onwards is replaced by .txt, so my.tool.exe gives my.txt, and
    // a name without a dot simply gains the extension.
    const std::pair<const char*, const char*> cases[] = {
        {"plet.exe", "plet.txt"},
        {"my.tool.exe", "my.txt"},
        {"plet", "plet.txt"},
    };
    for (const auto& [executable, readme] : cases) {
        EXPECT_EQ(readme_path(folder / executable), folder / readme) << executable;
    }
}

TEST_F(HelpDocumentsTest, ReadmeOpensAsOnePathEvenWithSpacesAndWithoutCheckingItExists) {
    const auto executable = dir / "Program Files" / "my.tool.exe";
    // The readme path is handed to the launcher even though no such file exists.
    Show_Readme_File(context(), executable);
    EXPECT_EQ(launcher.opened_documents,
              std::vector<std::filesystem::path>{dir / "Program Files" / "my.txt"});
    EXPECT_TRUE(prompter.boxes.empty());
}

// The viewer message wins even for an empty path, so the viewer check must come before the
// empty-path check.
TEST_F(HelpDocumentsTest, MissingViewerIsReportedBeforeAnEmptyPath) {
    launcher.viewer_present = false;
    Open_In_Notepad(context(), std::filesystem::path());
    expect_only_message("Windows Notepad could not be found.");
}

TEST_F(HelpDocumentsTest, MissingViewerOnLinuxNamesTheDesktopViewer) {
    launcher.viewer_present = false;
    Show_Readme_File(context(HostSystem::Linux), dir / "plet");
    expect_only_message("The desktop's document viewer (xdg-open) could not be found.");
}

TEST_F(HelpDocumentsTest, EmptyPathIsReportedAndNothingStarts) {
    Open_In_Notepad(context(), std::filesystem::path());
    expect_only_message("No Log File to View.");
}

TEST_F(HelpDocumentsTest, PresentCatalogOpensWithoutAMessage) {
    dir.write("catalog.txt", "programs");
    Show_Catalog_File(context(), dir / "plet.exe", "Zadudeded v5.0F");
    EXPECT_EQ(launcher.opened_documents, std::vector<std::filesystem::path>{dir / "catalog.txt"});
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(HelpDocumentsTest, MissingCatalogOnlyShowsTheMessage) {
    Show_Catalog_File(context(), dir / "plet.exe", "Zadudeded v5.0F");
    expect_only_message(kCatalogMissing);
}

TEST_F(HelpDocumentsTest, ADirectoryNamedCatalogIsNoCatalog) {
    std::filesystem::create_directory(dir / "catalog.txt");
    Show_Catalog_File(context(), dir / "plet.exe", "Zadudeded v5.0F");
    expect_only_message(kCatalogMissing);
}

// A catalog that is present still produces only the viewer message when no viewer can be found.
TEST_F(HelpDocumentsTest, CatalogWithoutViewerReportsTheViewer) {
    dir.write("catalog.txt", "programs");
    launcher.viewer_present = false;
    Show_Catalog_File(context(), dir / "plet.exe", "Zadudeded v5.0F");
    expect_only_message("Windows Notepad could not be found.");
}

}  // namespace
}  // namespace zd

/*
 * Tests PlatformLauncher against a shell script named xdg-open, placed on a PATH that the fixture
 * builds so that no real opener starts. The script writes its argument count and first argument to
 * a file, and the tests read that file back to see how the launcher called it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <thread>

#include "platform/platform_launcher.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::TempDir;

// PATH holds a stand-in opener that writes down how it was called.
class PlatformLauncherTest : public ::testing::Test {
  protected:
    // The empty folder comes first in PATH, so an entry placed there is met before the opener in
    // bin.
    void SetUp() override {
        std::filesystem::create_directory(dir / "bin");
        std::filesystem::create_directory(dir / "empty");
        ::setenv("PATH", ((dir / "empty").string() + ":" + (dir / "bin").string()).c_str(), 1);
    }

    void install_opener() {
        // The script writes to call.new and then renames it to call, so a reader never sees a
        // half-written record. It sets its own PATH because the test's PATH holds no system tools.
        dir.write("bin/xdg-open",
                  "#!/bin/sh\n"
                  "PATH=/usr/bin:/bin\n"
                  "printf '%s|%s|' \"$#\" \"$1\" > '" +
                      (dir / "call.new").string() + "'\n" + "mv '" + (dir / "call.new").string() +
                      "' '" + (dir / "call").string() + "'\n");
        std::filesystem::permissions(dir / "bin" / "xdg-open", std::filesystem::perms::owner_all);
    }

    // What the opener was called with, once it has run.
    std::string call() {
        // The opener runs apart from the test, so this polls up to 200 times at 50 ms, ten seconds
        // in all, before reporting "not called".
        for (int wait = 0; wait < 200 && !dir.exists("call"); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return dir.exists("call") ? dir.read("call") : "not called";
    }

    TempDir dir;
    PlatformLauncher launcher;
};

TEST_F(PlatformLauncherTest, ViewerExistsOnlyAsAnExecutableFileOnPath) {
    EXPECT_FALSE(launcher.viewer_exists());
    std::filesystem::create_directory(dir / "empty" / "xdg-open");
    EXPECT_FALSE(launcher.viewer_exists()) << "a directory is no program";
    install_opener();
    EXPECT_TRUE(launcher.viewer_exists());
}

TEST_F(PlatformLauncherTest, DocumentWithSpacesIsPassedAsOneArgument) {
    install_opener();
    launcher.open_in_viewer(dir / "My Documents" / "plet notes.txt");
    EXPECT_EQ(call(), "1|" + (dir / "My Documents" / "plet notes.txt").string() + "|");
}

TEST_F(PlatformLauncherTest, UrlIsPassedAsItStands) {
    install_opener();
    launcher.open_url("mailto:someone@example.com?subject=Zadudeded%20v5.0F");
    EXPECT_EQ(call(), "1|mailto:someone@example.com?subject=Zadudeded%20v5.0F|");
}

TEST_F(PlatformLauncherTest, MissingOpenerStartsNothingAndDoesNotFail) {
    launcher.open_in_viewer(dir / "readme.txt");
    EXPECT_FALSE(dir.exists("call"));
}

}  // namespace
}  // namespace zd

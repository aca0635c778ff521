// Directories, FIFOs, sockets and devices where the store expects its texts: a press, the
// set-up dialog, "Load from File" and the settings file report them at once instead of waiting
// on a FIFO or reading an endless device until memory runs out.
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "core/app_error.h"
#include "core/atomic_file.h"
#include "core/button_setup.h"
#include "core/button_store.h"
#include "core/file_helpers.h"
#include "core/ini_file.h"
#include "platform/folder_lock.h"
#include "platform/regular_file_opener.h"
#include "temp_dir.h"

namespace zd {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

constexpr auto kDeadline = std::chrono::seconds(10);

// Runs `outcome` in a child process and returns what it returned; a child that has not
// finished by the deadline is killed and the test fails, so a reader that waits on a FIFO or
// reads without end cannot hang the test run. Outside the address sanitizer, which needs a
// large address space of its own, the child also has little memory to exhaust.
std::string outcome_within_deadline(const std::function<std::string()>& outcome) {
    int channel[2] = {-1, -1};
    if (::pipe(channel) != 0) {
        ADD_FAILURE() << "no pipe: " << std::strerror(errno);
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
#ifndef __SANITIZE_ADDRESS__
        const rlimit memory{rlim_t{2} << 30, rlim_t{2} << 30};
        ::setrlimit(RLIMIT_AS, &memory);
#endif
        const std::string result = outcome();
        [[maybe_unused]] const auto written = ::write(channel[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    const auto give_up = std::chrono::steady_clock::now() + kDeadline;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > give_up) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ::close(channel[0]);
            ADD_FAILURE() << "did not return within " << kDeadline.count() << " s";
            return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::string result;
    char chunk[4096];
    for (ssize_t got = 0; (got = ::read(channel[0], chunk, sizeof chunk)) > 0;) {
        result.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reader crashed: " << status;
    return result;
}

std::string error_or_text(const std::function<std::string()>& read) {
    try {
        return "text: " + read();
    } catch (const AppError& error) {
        return std::string("error: ") + error.what();
    }
}

void make_socket(const fs::path& at) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, at.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
        << std::strerror(errno);
    ::close(socket);
}

enum class Kind { Directory, Fifo, Socket, LinkToEndlessDevice, LinkToFifo, DanglingLink };

// Puts an entry of the kind at `at`; what links name lies in `elsewhere`.
void make_entry(Kind kind, const fs::path& at, const TempDir& elsewhere) {
    switch (kind) {
        case Kind::Directory:
            fs::create_directory(at);
            break;
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
            break;
        case Kind::Socket:
            make_socket(at);
            break;
        case Kind::LinkToEndlessDevice:
            fs::create_symlink("/dev/zero", at);
            break;
        case Kind::LinkToFifo:
            ASSERT_EQ(::mkfifo((elsewhere / "fifo").c_str(), 0600), 0);
            fs::create_symlink(elsewhere / "fifo", at);
            break;
        case Kind::DanglingLink:
            fs::create_symlink(elsewhere / "missing", at);
            break;
    }
}

struct SpecialCase {
    const char* name;
    Kind kind;
    bool absent;  // reads as a file that is not there (a link to nothing)
};

class SpecialFileTest : public ::testing::TestWithParam<SpecialCase> {
  protected:
    void SetUp() override { use_regular_file_opener(open_regular_file_for_reading); }
    void TearDown() override {
        use_regular_file_opener(nullptr);
        // A link to a device goes before the folder is cleared, which would follow it.
        std::error_code ignored;
        for (const auto* name : {"KQ1.mem", "plet.ini", "chosen.txt"}) {
            if (fs::is_symlink(fs::symlink_status(dir / name, ignored))) {
                fs::remove(dir / name, ignored);
            }
        }
    }

    fs::path make(std::string_view name) const {
        make_entry(GetParam().kind, dir / name, elsewhere);
        return dir / name;
    }

    TempDir dir;
    TempDir elsewhere;
};

TEST_P(SpecialFileTest, APressReportsItAtOnce) {
    const auto file = make("KQ1.mem");
    const std::string expected =
        GetParam().absent ? "text: " : "error: " + cannot_open_file_message(display_path(file));
    EXPECT_EQ(outcome_within_deadline(
                  [&] { return error_or_text([&] { return read_definition(file); }); }),
              expected);
}

// The dialog still opens, empty, after the error, so that the slot can be given a text again.
TEST_P(SpecialFileTest, TheSetUpShowsTheErrorAndOpensEmpty) {
    const auto file = make("KQ1.mem");
    const std::string expected =
        GetParam().absent ? "text: " : "error: " + cannot_open_file_message(display_path(file));
    EXPECT_EQ(outcome_within_deadline([&] {
                  const SetupText opening = read_definition_for_setup(file);
                  return opening.error ? "error: " + *opening.error : "text: " + opening.text;
              }),
              expected);
}

TEST_P(SpecialFileTest, LoadFromFileReportsItAtOnce) {
    const auto file = make("chosen.txt");
    EXPECT_EQ(outcome_within_deadline(
                  [&] { return error_or_text([&] { return read_chosen_text_file(file); }); }),
              "error: " + cannot_open_file_message(display_path(file)));
}

// The start reads the defaults; what stands in the settings file's place is never replaced,
// so a save reports it. A link to nothing reads as no file, and a save puts the file there.
TEST_P(SpecialFileTest, TheSettingsFileGivesTheDefaultsAndIsKept) {
    const auto file = make("plet.ini");
    EXPECT_EQ(
        outcome_within_deadline([&] {
            return error_or_text([&] {
                auto settings = IniFile::open(file);
                const auto group = settings.read_integer("plet", "Button_Group_SpinEdit", 1);
                settings.write_integer("plet", "Button_Group_SpinEdit", 2);
                settings.save();
                return std::to_string(group);
            });
        }),
        GetParam().absent ? "text: 1" : "error: " + unable_to_write_message(display_path(file)));
    if (GetParam().absent) {
        EXPECT_EQ(dir.read("plet.ini"), "[plet]\r\nButton_Group_SpinEdit=2\r\n");
        EXPECT_FALSE(elsewhere.exists("missing"));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFileTest,
                         ::testing::Values(SpecialCase{"Directory", Kind::Directory, false},
                                           SpecialCase{"Fifo", Kind::Fifo, false},
                                           SpecialCase{"Socket", Kind::Socket, false},
                                           SpecialCase{"LinkToEndlessDevice",
                                                       Kind::LinkToEndlessDevice, false},
                                           SpecialCase{"LinkToFifo", Kind::LinkToFifo, false},
                                           SpecialCase{"DanglingLink", Kind::DanglingLink, true}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Saving a text where such an entry stands: a directory is never replaced; a FIFO, a socket
// or a link to one or to nothing holds no text and gives way to a regular file, and nothing
// is written into or beside what a link names.
struct WriteCase {
    const char* name;
    Kind kind;
    bool saved;
};

class SpecialFileWriteTest : public ::testing::TestWithParam<WriteCase> {
  protected:
    TempDir dir;
    TempDir elsewhere;
};

TEST_P(SpecialFileWriteTest, ASaveReplacesOnlyWhatHoldsNoText) {
    const auto file = dir / "KQ1.mem";
    make_entry(GetParam().kind, file, elsewhere);
    const auto write = [&] {
        return error_or_text([&] {
            write_definition(file, "new text");
            return std::string();
        });
    };
    EXPECT_EQ(
        outcome_within_deadline(write),
        GetParam().saved ? "text: " : "error: " + cannot_create_file_message(display_path(file)));
    std::error_code ignored;
    switch (GetParam().kind) {
        case Kind::Directory:
            EXPECT_TRUE(fs::is_directory(file));
            break;
        case Kind::LinkToFifo:
            EXPECT_TRUE(fs::is_fifo(elsewhere / "fifo"));
            [[fallthrough]];
        case Kind::DanglingLink:
            EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), {}),
                      GetParam().kind == Kind::LinkToFifo ? 1 : 0);
            [[fallthrough]];
        case Kind::Fifo:
        case Kind::Socket:
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file, ignored)));
            EXPECT_EQ(dir.read("KQ1.mem"), "new text");
            break;
        case Kind::LinkToEndlessDevice:
            break;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1) << "a temporary is left";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFileWriteTest,
                         ::testing::Values(WriteCase{"Directory", Kind::Directory, false},
                                           WriteCase{"Fifo", Kind::Fifo, true},
                                           WriteCase{"Socket", Kind::Socket, true},
                                           WriteCase{"LinkToFifo", Kind::LinkToFifo, true},
                                           WriteCase{"DanglingLink", Kind::DanglingLink, true}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Whatever stands at the name an earlier version locked, the folder itself locks at once: the
// entry is neither waited on nor opened.
TEST(SpecialLockFile, LeavesTheFolderLockAlone) {
    for (const Kind kind : {Kind::Fifo, Kind::Socket, Kind::LinkToEndlessDevice, Kind::LinkToFifo,
                            Kind::DanglingLink}) {
        const TempDir dir;
        const TempDir elsewhere;
        make_entry(kind, dir / ".zadudeded.lock", elsewhere);
        EXPECT_EQ(outcome_within_deadline([&] {
                      return FolderLock(dir.path()).state() == FolderLock::State::Held ? "locked"
                                                                                       : "no lock";
                  }),
                  "locked")
            << "kind " << static_cast<int>(kind);
    }
}

}  // namespace
}  // namespace zd

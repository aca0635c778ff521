// The new file of a save is as private as the file it replaces from the moment it exists: a
// second user who opened it while it was written would keep the handle and read the text.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "platform/new_file_creator.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::TempDir;

// Keeps the twelve low mode bits: read, write and execute for owner, group and others, plus
// setuid, setgid and sticky. It drops the file-type bits that stat puts in st_mode, so a regular
// file with st_mode 0100644 gives 0644.
mode_t permission_bits(mode_t mode) {
    return mode & 07777;
}

// Reads the mode by path. A failed stat gives 0, which never equals any nonzero final_mode in the
// cases, so a missing file fails that comparison.
mode_t mode_of(const std::filesystem::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? permission_bits(status.st_mode) : 0;
}

// The temporary file's permissions as the save went: just after it was made, before a byte was
// in it, and when it was flushed, just before the rename.
struct Observed {
    std::optional<mode_t> created;
    std::optional<mode_t> flushed;
};
// Shared with the two hook functions below, because their signatures carry no context. It is reset
// in SetUp and again at the start of each case, so one case's readings cannot satisfy the next.
Observed observed;

// Calls the real creator, then reads the mode through fstat on the open descriptor before anything
// is written. This captures the mode the file was born with, not one set later. A failed creation
// leaves created empty, and the test's ASSERT then reports it.
std::FILE* observing_creator(const std::filesystem::path& file,
                             const std::filesystem::path& replaced, std::error_code& error) {
    std::FILE* stream = create_new_file_for_writing(file, replaced, error);
    struct stat status {};
    if (stream != nullptr && ::fstat(::fileno(stream), &status) == 0) {
        observed.created = permission_bits(status.st_mode);
    }
    return stream;
}

// Records the mode by path at the flush point and returns true, so the save goes on to its rename
// without a real flush.
bool observing_flush(const std::filesystem::path& file) {
    observed.flushed = mode_of(file);
    return true;
}

// umask returns the previous mask, which kept_ holds and the destructor puts back. Copying is
// deleted so that restore happens only once.
class UmaskFor {
  public:
    explicit UmaskFor(mode_t mask) : kept_(::umask(mask)) {}
    ~UmaskFor() { ::umask(kept_); }
    UmaskFor(const UmaskFor&) = delete;
    UmaskFor& operator=(const UmaskFor&) = delete;

  private:
    mode_t kept_;
};

class SavePermissions : public ::testing::Test {
  protected:
    void SetUp() override {
        observed = {};
        use_new_file_creator(observing_creator);
        use_storage_flush(observing_flush);
    }
    // Every test of this fixture installs both hooks in SetUp, and TearDown sets each back to
    // nullptr.
    void TearDown() override {
        use_new_file_creator(nullptr);
        use_storage_flush(nullptr);
    }
};

struct PermissionCase {
    const char* name;
    mode_t umask;
    std::optional<mode_t> old_mode;  // none: the save makes a new file
    mode_t final_mode;
};

TEST_F(SavePermissions, TheNewFileIsNeverWiderThanTheFileItBecomes) {
    // A replaced file keeps its own mode even under umask 077. New files follow the umask, and the
    // expected modes equal 0666 less the umask bits: 0666 & ~022 = 0644 and 0666 & ~077 = 0600.
    const PermissionCase cases[] = {
        {"replacing 0600", 022, 0600, 0600},
        {"replacing 0640", 022, 0640, 0640},
        {"replacing 0644", 022, 0644, 0644},
        {"replacing 0644 under umask 077 keeps 0644", 077, 0644, 0644},
        {"new file under umask 077", 077, std::nullopt, 0600},
        {"new file under umask 022", 022, std::nullopt, 0644},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        observed = {};
        // Each case gets a fresh directory, so the new-file cases really start without KQ1.mem.
        const TempDir dir;
        if (entry.old_mode) {
            dir.write("KQ1.mem", "old");
            ASSERT_EQ(::chmod((dir / "KQ1.mem").c_str(), *entry.old_mode), 0);
        }
        {
            // The umask is scoped to the save alone, so TempDir's own writes and the reads
            // afterwards are not affected by it.
            const UmaskFor mask(entry.umask);
            ASSERT_TRUE(write_file_atomically(dir / "KQ1.mem", "secret"));
        }
        EXPECT_EQ(mode_of(dir / "KQ1.mem"), entry.final_mode);
        EXPECT_EQ(dir.read("KQ1.mem"), "secret");
        ASSERT_TRUE(observed.created && observed.flushed) << "the hooks saw no temporary file";
        // Any bit that is set here but absent from final_mode means the temporary file was briefly
        // open to someone the finished file shuts out. For example, created 0644 against a final
        // 0600 leaves 044.
        EXPECT_EQ(*observed.created & ~entry.final_mode, 0U)
            << "made with " << std::oct << *observed.created;
        EXPECT_EQ(*observed.flushed & ~entry.final_mode, 0U)
            << "flushed with " << std::oct << *observed.flushed;
    }
}

// What another user's process got when it opened `file` for reading: 0 when it could, else
// the error.
int others_open_error(const passwd& other, const std::filesystem::path& file) {
    // The identity switch runs in a forked child so the test process keeps root. Groups are
    // dropped and gid set before setuid, because after setuid the child can no longer change them.
    // The child exits with 0 when open succeeds, otherwise with errno, and with 255 when it could
    // not switch. The parent returns -1 if fork or wait fails or the child did not exit normally.
    const pid_t child = ::fork();
    if (child == 0) {
        const bool became_other = ::setgroups(0, nullptr) == 0 && ::setgid(other.pw_gid) == 0 &&
                                  ::setuid(other.pw_uid) == 0;
        if (!became_other) {
            ::_exit(255);
        }
        const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ::_exit(descriptor >= 0 ? 0 : errno);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// These are globals because the flush hook receives only the path. The test fills second_user and
// clears the error list before the save.
const passwd* second_user = nullptr;
std::vector<int> second_user_errors;

// Runs at the flush, while the new file exists but has not yet been renamed. It pushes one entry
// per call, so expecting exactly {EACCES} also checks that there was exactly one flush.
bool flush_opened_by_second_user(const std::filesystem::path& file) {
    second_user_errors.push_back(others_open_error(*second_user, file));
    return true;
}

TEST(SavePermissionsForOthers, ASecondUserCannotOpenTheNewFileOfAPrivateSnippet) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "acting as a second user needs root";
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr || nobody->pw_uid == 0) {
        GTEST_SKIP() << "no unprivileged user named nobody on this system";
    }
    const TempDir dir;
    // The directory is searchable by others and the probe file is 0644. That way a later EACCES
    // can only come from the new file's own mode.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    dir.write("KQ1.mem", "private text");
    ASSERT_EQ(::chmod((dir / "KQ1.mem").c_str(), 0600), 0);
    dir.write("plet.ini", "[plet]\r\n");
    ASSERT_EQ(::chmod((dir / "plet.ini").c_str(), 0644), 0);
    // If nobody cannot even open the probe, for example because a parent directory is private, an
    // EACCES on the new file would prove nothing.
    if (others_open_error(*nobody, dir / "plet.ini") != 0) {
        GTEST_SKIP() << "nobody cannot reach " << dir.path() << ", so the test would show nothing";
    }
    second_user = nobody;
    second_user_errors.clear();
    // This is a plain TEST with no fixture, so it installs the real creator and its own flush hook
    // directly.
    use_new_file_creator(create_new_file_for_writing);
    use_storage_flush(flush_opened_by_second_user);

    const bool written = write_file_atomically(dir / "KQ1.mem", "new private text");

    // The hooks are cleared before the assertions, since a failing ASSERT returns early and would
    // otherwise leave them installed.
    use_storage_flush(nullptr);
    use_new_file_creator(nullptr);
    ASSERT_TRUE(written);
    EXPECT_EQ(second_user_errors, std::vector<int>{EACCES})
        << "0 means the other user opened the new file while it was written";
    EXPECT_EQ(mode_of(dir / "KQ1.mem"), 0600U);
}

}  // namespace
}  // namespace zd

/*
 * Forks a child that records large change-history entries without end. The parent kills it with
 * SIGKILL after several delays, then opens the history afresh and checks that it lists exactly as
 * many entries as there are entry files, so no kill leaves an entry half written.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "core/button_store.h"
#include "core/change_history.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A process that records large changes without end, killed when the test is done with it.
class RecordingProcess {
  public:
    // In the child, fork returns 0 and the constructor never returns; it loops until killed and
    // exits with status 1 only if a record fails.
    explicit RecordingProcess(const fs::path& data_directory) : pid_(fork()) {
        if (pid_ != 0) {
            return;
        }
        // The history is bounded to 20 entries with the default byte bound, and each entry carries
        // a 256 KiB text.
        ChangeHistory history(data_directory, {20, HistoryBounds{}.max_bytes});
        const std::string text(256 * 1024, 'x');
        // Cycles through slots 1 to kSlotCount and back to 1.
        for (int slot = 1;; slot = slot % kSlotCount + 1) {
            if (!history.record(ChangeKind::SetUp, {{slot, "Caption", "Group", false, text}})
                     .recorded()) {
                std::_Exit(1);
            }
        }
    }
    ~RecordingProcess() { kill(); }
    RecordingProcess(const RecordingProcess&) = delete;
    RecordingProcess& operator=(const RecordingProcess&) = delete;

    bool started() const { return pid_ > 0; }

    // Whether it was still running when killed.
    bool kill() {
        if (pid_ <= 0) {
            return false;
        }
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        // True only if SIGKILL ended the child; a child that exited by itself gives false.
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

  private:
    pid_t pid_;
};

int entry_files_in(const fs::path& folder) {
    int count = 0;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const auto name = entry->path().filename().string();
        // Entry files are recognized by a 19-character name ending in ".change".
        count += name.size() == 19 && name.ends_with(".change") ? 1 : 0;
    }
    return count;
}

TEST(ChangeHistoryKill, AKillAtAnyMomentLeavesEveryEntryWhole) {
    for (const auto delay : {0ms, 1ms, 3ms, 7ms, 15ms, 40ms}) {
        SCOPED_TRACE(delay.count());
        const TempDir dir;
        RecordingProcess writer(dir.path());
        ASSERT_TRUE(writer.started());
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        // Waits for a first entry so that the kill lands while recording is under way.
        while (entry_files_in(dir / "history") == 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline)
                << "the recording process wrote no entry within 20 s";
            std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(delay);
        ASSERT_TRUE(writer.kill()) << "the recording process stopped by itself";

        const ChangeHistory history(dir.path());
        const int files = entry_files_in(dir / "history");
        EXPECT_EQ(static_cast<int>(history.list().size()), files) << "every entry file is whole";
        EXPECT_LE(files, 21) << "one more than the bound at most, when killed before pruning";
    }
}

}  // namespace
}  // namespace zd

#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace zd {

// The file in the program's folder that a running copy locks: a name that no file of the
// store, of the shipped folder or of the program's saves has.
inline constexpr std::string_view kFolderLockFileName = ".zadudeded.lock";

// One running copy of the program per folder: two would each write their own, soon stale,
// view of the captions and settings over the other's. The copy that starts first locks a file
// in the folder for its whole run; the system lets the lock go when the process ends, however
// it ends, so a lock file left behind never keeps a later start out.
class FolderLock {
  public:
    enum class State {
        Held,           // this process holds the lock
        HeldElsewhere,  // another running process holds it
        Unavailable,    // no lock can be had (a read-only folder, a file system without locks,
                        // no plain file in the lock file's place): nothing tells, and the start
                        // goes on without one
    };

    // Takes the lock, creating the file when missing; never waits for it.
    explicit FolderLock(std::filesystem::path lock_file);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    State state_ = State::Unavailable;
    std::intptr_t handle_ = -1;  // the open lock file: a descriptor, or a Windows handle
};

// Asks the process that holds the lock on `lock_file` to bring its window to the front: the
// file's modification time changes, which that process watches for.
void call_lock_holder(const std::filesystem::path& lock_file);

}  // namespace zd

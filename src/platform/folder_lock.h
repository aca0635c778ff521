#pragma once

#include <cstdint>
#include <filesystem>

namespace zd {

// One running copy of the program per folder: two would each write their own, soon stale,
// view of the captions and settings over the other's. The copy that starts first locks the
// folder for its whole run: on POSIX systems the folder itself, so no file in it can stand in
// for the lock; on Windows a file of the program's own that nobody may open, delete or replace
// while it is held. The system lets the lock go when the process ends, however it ends.
class FolderLock {
  public:
    enum class State {
        Held,           // this process holds the lock
        HeldElsewhere,  // another running process holds it
        Unavailable,    // the folder takes no lock (a file system without locks, a folder that
                        // cannot be opened): the start cannot tell whether a copy runs
    };

    // Takes the lock; never waits for it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }

  private:
    State state_ = State::Unavailable;
    std::intptr_t handle_ = -1;  // the open folder: a descriptor, or a Windows handle
};

// Lets the copy that holds the lock take the foreground when this start asks it to come
// forward: Windows keeps a program in the background from taking it unless the one in front,
// as this one just started by the user is, allows it.
void allow_lock_holder_to_come_forward();

}  // namespace zd

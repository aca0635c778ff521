#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zd {

FolderLock::FolderLock(std::filesystem::path lock_file) : file_(std::move(lock_file)) {
    // Anything but a plain file in the lock file's place is not even opened: a FIFO would hold
    // the start up, a device may act on being opened.
    struct stat named {};
    if (::lstat(file_.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
        return;
    }
    const int descriptor = ::open(
        file_.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return;
    }
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        return;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            state_ = State::HeldElsewhere;
        }
        ::close(descriptor);
        return;
    }
    handle_ = descriptor;
    state_ = State::Held;
}

FolderLock::~FolderLock() {
    if (state_ == State::Held) {
        ::close(static_cast<int>(handle_));
    }
}

void call_lock_holder(const std::filesystem::path& lock_file) {
    ::utimensat(AT_FDCWD, lock_file.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
}

}  // namespace zd

#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace zd {

// The folder opened for reading: that works in a read-only folder too, and creates nothing.
FolderLock::FolderLock(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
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

void allow_lock_holder_to_come_forward() {}

}  // namespace zd

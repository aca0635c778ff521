#include "platform/regular_file_opener.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zd {

std::FILE* open_regular_file_for_reading(const std::filesystem::path& file) {
    // Opening a device can act by itself (a tape rewinds, a watchdog starts): only what the
    // name shows to be a regular file is opened at all.
    struct stat named {};
    if (::stat(file.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) {
        return nullptr;
    }
    // Should it have become a FIFO since, the open returns at once instead of waiting for a
    // writer, and the check on the open file turns it away.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat opened {};
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode) || flags < 0 ||
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(descriptor);
        return nullptr;
    }
    std::FILE* stream = ::fdopen(descriptor, "rb");
    if (stream == nullptr) {
        ::close(descriptor);
    }
    return stream;
}

}  // namespace zd

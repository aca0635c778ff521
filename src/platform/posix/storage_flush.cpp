#include "platform/storage_flush.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace zd {

bool flush_file_to_storage(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    int result = 0;
    do {
        result = ::fsync(descriptor);
    } while (result != 0 && errno == EINTR);
    // EINVAL: a file system that keeps nothing to flush.
    const bool flushed = result == 0 || errno == EINVAL;
    ::close(descriptor);
    return flushed;
}

}  // namespace zd

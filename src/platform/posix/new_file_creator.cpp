#include "platform/new_file_creator.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zd {
namespace {

// What a new file has always been given; the umask narrows it as for any other program.
constexpr mode_t kNewFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
constexpr mode_t kPermissionBits = 07777;

}  // namespace

std::FILE* create_new_file_for_writing(const std::filesystem::path& file,
                                       const std::filesystem::path& replaced,
                                       std::error_code& error) {
    struct stat old {};
    const bool replacing = !replaced.empty() && ::stat(replaced.c_str(), &old) == 0;
    if (!replaced.empty() && !replacing && errno != ENOENT) {
        // Unknown permissions could be wider than the old file's.
        error.assign(errno, std::generic_category());
        return nullptr;
    }
    const mode_t mode = replacing ? old.st_mode & kPermissionBits : kNewFileMode;
    const int descriptor =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (descriptor < 0) {
        error.assign(errno, std::generic_category());
        return nullptr;
    }
    // The umask may have narrowed the old file's permissions, which the renamed file is to
    // keep whole. Best effort: some file systems hold no permissions and refuse to change them.
    if (replacing) {
        ::fchmod(descriptor, mode);
    }
    std::FILE* stream = ::fdopen(descriptor, "wb");
    if (stream == nullptr) {
        error.assign(errno, std::generic_category());
        ::close(descriptor);
    }
    return stream;
}

}  // namespace zd

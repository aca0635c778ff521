#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/platform_file_system.h"
#include "platform/wildcard.h"

namespace zd {

bool PlatformFileSystem::rename_no_replace(const std::filesystem::path& from,
                                           const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without the no-replace flag: a hard link fails on an existing target too.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    if (::unlink(from.c_str()) != 0) {
        ::unlink(to.c_str());
        return false;
    }
    return true;
}

std::size_t PlatformFileSystem::count_matching(const std::filesystem::path& directory,
                                               std::string_view pattern) {
    const std::unique_ptr<DIR, int (*)(DIR*)> stream(::opendir(directory.c_str()), ::closedir);
    if (!stream) {
        return 0;
    }
    std::size_t count = 0;
    while (const dirent* entry = ::readdir(stream.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != ".." && wildcard_matches(pattern, name)) {
            ++count;
        }
    }
    return count;
}

ExclusiveOpenResult PlatformFileSystem::probe_exclusive_open(const std::filesystem::path& file) {
    // Without waiting, should a FIFO stand at the path.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        return errno == ENOENT || errno == ENOTDIR ? ExclusiveOpenResult::NotFound
                                                   : ExclusiveOpenResult::Failed;
    }
    const bool held_elsewhere = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    const int lock_error = errno;
    ::close(descriptor);
    if (!held_elsewhere) {
        return ExclusiveOpenResult::Opened;
    }
    return lock_error == EWOULDBLOCK ? ExclusiveOpenResult::InUse : ExclusiveOpenResult::Failed;
}

bool PlatformFileSystem::set_attributes(const std::filesystem::path& file,
                                        FileAttributes attributes) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        return false;
    }
    constexpr mode_t write_bits = S_IWUSR | S_IWGRP | S_IWOTH;
    const mode_t mode =
        attributes.read_only ? (status.st_mode & ~write_bits) : (status.st_mode | S_IWUSR);
    if (::chmod(file.c_str(), mode & 07777) != 0 || ::stat(file.c_str(), &status) != 0) {
        return false;
    }
    // Only read-only is held by the file itself; hidden is a leading dot in the name, and
    // archive and system have no counterpart, so they always read back as clear.
    FileAttributes read_back;
    read_back.read_only = (status.st_mode & S_IWUSR) == 0;
    read_back.hidden = file.filename().string().starts_with('.');
    return read_back == attributes;
}

}  // namespace zd

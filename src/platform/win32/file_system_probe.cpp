#include <windows.h>

#include "platform/platform_file_system.h"

namespace zd {
namespace {

// Keeps the system from asking about a drive that is not ready (no disk in the drive)
// while a file is probed, and gives the process its previous error mode back afterwards.
class CriticalErrorBoxesSuppressed {
  public:
    CriticalErrorBoxesSuppressed() : previous_(::SetErrorMode(SEM_FAILCRITICALERRORS)) {
        ::SetErrorMode(previous_ | SEM_FAILCRITICALERRORS);
    }
    ~CriticalErrorBoxesSuppressed() { ::SetErrorMode(previous_); }

    CriticalErrorBoxesSuppressed(const CriticalErrorBoxesSuppressed&) = delete;
    CriticalErrorBoxesSuppressed& operator=(const CriticalErrorBoxesSuppressed&) = delete;

  private:
    UINT previous_;
};

ExclusiveOpenResult result_of_failed_open(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:    // 2
        case ERROR_PATH_NOT_FOUND:    // 3
        case ERROR_NOT_READY:         // 21
        case ERROR_NOT_DOS_DISK:      // 26
        case ERROR_SECTOR_NOT_FOUND:  // 27
            return ExclusiveOpenResult::NotFound;
        case ERROR_SHARING_VIOLATION:  // 32
        case ERROR_LOCK_VIOLATION:     // 33
            return ExclusiveOpenResult::InUse;
        default:
            return ExclusiveOpenResult::Failed;
    }
}

constexpr DWORD kSettableAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                      FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;

DWORD attribute_bits(FileAttributes attributes) {
    DWORD bits = 0;
    if (attributes.read_only) {
        bits |= FILE_ATTRIBUTE_READONLY;  // 1
    }
    if (attributes.hidden) {
        bits |= FILE_ATTRIBUTE_HIDDEN;  // 2
    }
    if (attributes.system) {
        bits |= FILE_ATTRIBUTE_SYSTEM;  // 4
    }
    if (attributes.archive) {
        bits |= FILE_ATTRIBUTE_ARCHIVE;  // 32
    }
    return bits;
}

}  // namespace

ExclusiveOpenResult PlatformFileSystem::probe_exclusive_open(const std::filesystem::path& file) {
    const CriticalErrorBoxesSuppressed suppressed;
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return result_of_failed_open(::GetLastError());
    }
    ::CloseHandle(handle);
    return ExclusiveOpenResult::Opened;
}

bool PlatformFileSystem::set_attributes(const std::filesystem::path& file,
                                        FileAttributes attributes) {
    const DWORD wanted = attribute_bits(attributes);
    // No attribute at all is spelt "normal".
    if (::SetFileAttributesW(file.c_str(), wanted == 0 ? FILE_ATTRIBUTE_NORMAL : wanted) == 0) {
        return false;
    }
    // Other bits (compressed, not indexed, ...) are the system's own, not ours to compare.
    const DWORD read_back = ::GetFileAttributesW(file.c_str());
    return read_back != INVALID_FILE_ATTRIBUTES && (read_back & kSettableAttributes) == wanted;
}

}  // namespace zd

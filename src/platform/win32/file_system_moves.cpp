/*
 * Renames a file without replacing an existing one, and counts the directory entries that a
 * wildcard pattern matches, using the Windows file API.
 */
#include <windows.h>

#include "platform/platform_file_system.h"
#include "platform/win32/wide_text.h"

namespace zd {

bool PlatformFileSystem::rename_no_replace(const std::filesystem::path& from,
                                           const std::filesystem::path& to) {
    // MoveFileW is called without a replace flag, so it fails rather than overwrite an existing
    // target.
    return ::MoveFileW(from.c_str(), to.c_str()) != 0;
}

std::size_t PlatformFileSystem::count_matching(const std::filesystem::path& directory,
                                               std::string_view pattern) {
    const std::filesystem::path search = directory / to_wide(pattern);
    WIN32_FIND_DATAW found{};
    const HANDLE handle = ::FindFirstFileW(search.c_str(), &found);
    // A missing directory and a pattern that matches nothing both count as zero.
    if (handle == INVALID_HANDLE_VALUE) {
        return 0;
    }
    std::size_t count = 0;
    do {
        const std::wstring_view name = found.cFileName;
        // The directory's own entries can match a pattern such as "*", so they are skipped.
        if (name != L"." && name != L"..") {
            ++count;
        }
    } while (::FindNextFileW(handle, &found));
    ::FindClose(handle);
    return count;
}

}  // namespace zd

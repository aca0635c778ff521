/*
 * Checks the local file system before acting through the FileSystem port. file_exists, true only
 * for a file that is not a directory, is the first step of each operation. File_Open_Status maps
 * probe_exclusive_open to its words. Delete_File_If_Closed clears attributes, deletes only a file
 * that probes CLOSED, and judges success by whether the file is gone.
 */
#include "core/file_helpers.h"

#include <system_error>

namespace zd {

std::string display_path(const std::filesystem::path& path) {
    auto preferred = path;
    // Separators become the system's own, then the UTF-8 bytes are copied into a plain
    // std::string.
    preferred.make_preferred();
    const auto text = preferred.u8string();
    return {text.begin(), text.end()};
}

bool file_exists(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // A status error counts as no file.
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string_view File_Open_Status(FileSystem& file_system, const std::filesystem::path& file) {
    if (file.empty()) {
        return kFileUnknown;
    }
    if (!file_exists(file)) {
        return kFileUnknown;
    }
    switch (file_system.probe_exclusive_open(file)) {
        case ExclusiveOpenResult::Opened:
            return kFileClosed;
        case ExclusiveOpenResult::InUse:
            return kFileOpen;
        case ExclusiveOpenResult::NotFound:
            return kFileNotFound;
        case ExclusiveOpenResult::Failed:
            // Failed, and any value outside the enumeration, end up as ERROR.
            break;
    }
    return kFileError;
}

bool Set_File_Attributes(FileSystem& file_system, const std::filesystem::path& file, bool read_only,
                         bool archive, bool system, bool hidden) {
    if (!file_exists(file)) {
        return false;
    }
    return file_system.set_attributes(
        file, FileAttributes{
                  .read_only = read_only, .archive = archive, .system = system, .hidden = hidden});
}

bool Delete_File_If_Closed(FileSystem& file_system, const std::filesystem::path& file) {
    if (!file_exists(file)) {
        return false;
    }
    // The result is not checked; a failure only shows in the final existence test.
    Set_File_Attributes(file_system, file, false, false, false, false);
    if (File_Open_Status(file_system, file) == kFileClosed) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    // Success is judged by the file being gone, not by remove's error, so a held file gives false.
    return !file_exists(file);
}

}  // namespace zd

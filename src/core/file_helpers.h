#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/ports.h"

namespace zd {

// The words File_Open_Status answers with.
inline constexpr std::string_view kFileClosed = "CLOSED";
inline constexpr std::string_view kFileOpen = "OPEN";
inline constexpr std::string_view kFileNotFound = "NOT FOUND";
inline constexpr std::string_view kFileError = "ERROR";
inline constexpr std::string_view kFileUnknown = "";

// A path as the error texts show it: the system's own separators, UTF-8.
std::string display_path(const std::filesystem::path& path);

// A file, not a directory, stands at the path.
bool file_exists(const std::filesystem::path& file);

// Whether another program holds the file: "" for an empty name or a missing file, "CLOSED"
// for a file nobody holds, "OPEN" when it is held, "NOT FOUND" when it vanished or its drive
// is not ready, "ERROR" otherwise. Names of any length are probed: one too long to probe
// used to count as free, and a held file with a long path could then be deleted.
std::string_view File_Open_Status(FileSystem& file_system, const std::filesystem::path& file);

// Gives an existing file exactly these attributes; true when reading them back agrees.
bool Set_File_Attributes(FileSystem& file_system, const std::filesystem::path& file, bool read_only,
                         bool archive, bool system, bool hidden);

// Clears the file's attributes and deletes it unless another program holds it; true exactly
// when the file existed and is gone afterwards.
bool Delete_File_If_Closed(FileSystem& file_system, const std::filesystem::path& file);

}  // namespace zd

#pragma once

#include <cstddef>
#include <filesystem>

#include "core/ports.h"

namespace zd {

// The number of entries matching a wildcard path (a directory followed by a pattern with
// "*" and "?"), letter case ignored, directories and hidden entries included; 0 when none.
std::size_t Count_Matching_Files(FileSystem& file_system, const std::filesystem::path& wildcard);

// Moves a file to `new_path`, first creating the destination directory level by level when
// it is missing. Never replaces an existing file. False when either step failed; with
// `show_messages` an information box then says which.
bool Move_File_Making_Directory(FileSystem& file_system, Prompter& prompter,
                                const std::filesystem::path& old_path,
                                const std::filesystem::path& new_path, bool show_messages);

}  // namespace zd

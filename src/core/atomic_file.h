#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zd {

// Replaces the file at `path` with `bytes` through a new file in the same directory that is
// renamed over the old one, so a crash or a full disk leaves the old or the new content,
// never a mix. Returns false when any step failed; the old file is then untouched and no
// temporary file is left behind.
bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

// Reads a whole file. Returns false when it cannot be opened or read.
bool read_whole_file(const std::filesystem::path& path, std::string& bytes);

}  // namespace zd

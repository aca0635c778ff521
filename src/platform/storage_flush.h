#pragma once

#include <filesystem>

namespace zd {

// Puts a written file's bytes on the storage device, as far as the system can tell: true once
// they are there, or when the file system has no such thing to do.
bool flush_file_to_storage(const std::filesystem::path& file);

}  // namespace zd

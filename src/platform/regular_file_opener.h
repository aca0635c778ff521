#pragma once

#include <cstdio>
#include <filesystem>

namespace zd {

// Opens a file for reading when the opened file is a regular file, also behind symbolic links,
// without waiting: null for a directory, FIFO, socket or device (on Windows also the reserved
// device names such as CON or NUL), which are closed again unread. Handed to the core at
// start (use_regular_file_opener).
std::FILE* open_regular_file_for_reading(const std::filesystem::path& file);

}  // namespace zd

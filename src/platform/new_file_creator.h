#pragma once

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace zd {

// Creates `file`, whose name nothing may hold yet (not even a link), and opens it for writing,
// with the permissions of `replaced` from the moment it exists; with `replaced` empty, those
// the system gives any new file. A taken name fails with std::errc::file_exists. Handed to
// the core at start (use_new_file_creator).
std::FILE* create_new_file_for_writing(const std::filesystem::path& file,
                                       const std::filesystem::path& replaced,
                                       std::error_code& error);

}  // namespace zd

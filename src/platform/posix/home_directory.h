#pragma once

#include <filesystem>

namespace zd {

// The user's home: $HOME, else the password database's; empty when neither names one.
std::filesystem::path home_directory();

// A base folder of the user's own files: the absolute path in `variable` (a relative one is
// to be ignored), else `under_home` in the home folder; empty without a home.
std::filesystem::path user_base_folder(const char* variable, const char* under_home);

}  // namespace zd

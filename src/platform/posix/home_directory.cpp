/*
 * Finds the user's home from HOME or the password database, and builds the XDG-style base folders
 * on it.
 */
#include "platform/posix/home_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace zd {

std::filesystem::path home_directory() {
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // Starts at 16384 bytes when the system suggests no size.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means the entry did not fit, so the buffer doubles and the lookup repeats; any other
    // error or a missing entry leaves found null, giving an empty path.
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    return found != nullptr ? std::filesystem::path(found->pw_dir) : std::filesystem::path();
}

std::filesystem::path user_base_folder(const char* variable, const char* under_home) {
    // Only a value starting with '/' is taken; an unset, empty or relative one falls back to the
    // home.
    if (const char* value = std::getenv(variable); value != nullptr && *value == '/') {
        return value;
    }
    const auto home = home_directory();
    return home.empty() ? home : home / under_home;
}

}  // namespace zd

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform_launcher.h"

namespace zd {
namespace {

constexpr std::string_view kOpener = "xdg-open";

// The opener's full path from the directories of PATH, searched as a shell does.
std::optional<std::string> find_opener() {
    const char* search = std::getenv("PATH");
    std::string_view directories = search != nullptr ? search : "/usr/local/bin:/usr/bin:/bin";
    for (;;) {
        const std::size_t colon = directories.find(':');
        const std::string_view directory = directories.substr(0, colon);
        std::string candidate = directory.empty() ? "." : std::string(directory);
        candidate.append("/").append(kOpener);
        struct stat status {};
        if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        directories.remove_prefix(colon + 1);
    }
}

// Starts the opener on one argument in a grandchild that nobody waits for, so it is neither
// a zombie of ours nor ended with us. The arguments are made before forking: the children
// then only call what is safe after a fork in a process with threads.
void start_opener(std::string_view argument) {
    const auto opener = find_opener();
    if (!opener) {
        return;
    }
    std::string program = *opener;
    std::string target(argument);
    std::vector<char*> arguments{program.data(), target.data(), nullptr};
    const pid_t child = ::fork();
    if (child < 0) {
        return;
    }
    if (child == 0) {
        if (::fork() == 0) {
            ::setsid();
            ::execv(program.c_str(), arguments.data());
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

bool PlatformLauncher::viewer_exists() {
    return find_opener().has_value();
}

void PlatformLauncher::open_in_viewer(const std::filesystem::path& document) {
    start_opener(document.native());
}

void PlatformLauncher::open_url(std::string_view url) {
    start_opener(url);
}

}  // namespace zd

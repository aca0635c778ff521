#include <string>
#include <system_error>

#include "core/atomic_file.h"
#include "platform/platform_system_info.h"
#include "platform/posix/meminfo.h"

namespace zd {

std::optional<MemoryStatus> PlatformSystemInfo::memory_status() {
    std::string text;
    if (!read_whole_file("/proc/meminfo", text)) {
        return std::nullopt;
    }
    return parse_meminfo(text);
}

std::optional<StartupShow> PlatformSystemInfo::startup_show_command() {
    return std::nullopt;
}

std::filesystem::path PlatformSystemInfo::executable_path() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

}  // namespace zd

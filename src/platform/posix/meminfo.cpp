#include "platform/posix/meminfo.h"

#include <charconv>
#include <map>
#include <string>

namespace zd {
namespace {

constexpr std::uint64_t kBytesPerKilobyte = 1024;

// "Name:   1234 kB" lines as name and byte count; lines of another form are left out.
std::map<std::string, std::uint64_t, std::less<>> figures_of(std::string_view text) {
    std::map<std::string, std::uint64_t, std::less<>> figures;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        const std::size_t digits = line.find_first_not_of(' ', colon + 1);
        if (digits == std::string_view::npos) {
            continue;
        }
        std::uint64_t value = 0;
        const auto [rest, error] =
            std::from_chars(line.data() + digits, line.data() + line.size(), value);
        if (error != std::errc()) {
            continue;
        }
        const bool in_kilobytes = std::string_view(rest, line.data() + line.size()) == " kB";
        figures.emplace(line.substr(0, colon), in_kilobytes ? value * kBytesPerKilobyte : value);
    }
    return figures;
}

std::uint64_t figure(const std::map<std::string, std::uint64_t, std::less<>>& figures,
                     std::string_view name) {
    const auto found = figures.find(name);
    return found == figures.end() ? 0 : found->second;
}

}  // namespace

std::optional<MemoryStatus> parse_meminfo(std::string_view text) {
    const auto figures = figures_of(text);
    if (!figures.contains("MemTotal")) {
        return std::nullopt;
    }
    MemoryStatus status;
    status.total_physical = figure(figures, "MemTotal");
    status.available_physical = figures.contains("MemAvailable") ? figure(figures, "MemAvailable")
                                                                 : figure(figures, "MemFree");
    status.total_page_file = figure(figures, "SwapTotal");
    status.available_page_file = figure(figures, "SwapFree");
    return status;
}

}  // namespace zd

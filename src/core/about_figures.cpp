/*
 * Turns a memory status into the free-memory percentage text and picks a random quotation index.
 * Free_Memory_Percent_Text only fetches the status and passes it to free_memory_percent_text.
 */
#include "core/about_figures.h"

#include <algorithm>
#include <cmath>

namespace zd {
namespace {

constexpr double kBytesPerKilobyte = 1024.0;

// Physical memory counts in whole kilobytes, the page file in fractional ones.
double kilobytes(std::uint64_t physical_bytes, std::uint64_t page_file_bytes) {
    // Integer division drops the remainder of the physical figure only: 1536 physical bytes and
    // 1536 page-file bytes give 1 + 1.5 = 2.5.
    const std::uint64_t whole_physical_kilobytes = physical_bytes / 1024;
    return static_cast<double>(whole_physical_kilobytes) +
           static_cast<double>(page_file_bytes) / kBytesPerKilobyte;
}

}  // namespace

std::string Free_Memory_Percent_Text(SystemInfo& system_info) {
    return free_memory_percent_text(system_info.memory_status());
}

std::string free_memory_percent_text(const std::optional<MemoryStatus>& status) {
    if (!status) {
        return std::string(kUnknownPercentText);
    }
    const double total = kilobytes(status->total_physical, status->total_page_file);
    // Also catches a total of zero, which would otherwise divide by zero.
    if (!(total > 0.0)) {
        return std::string(kUnknownPercentText);
    }
    const double available = kilobytes(status->available_physical, status->available_page_file);
    // For example, 574 of 1000 kilobytes available gives 57.4, rounded to "57%"; the clamp keeps
    // an available figure above the total at "100%".
    const double percent = std::clamp(available / total * 100.0, 0.0, 100.0);
    return std::to_string(std::lround(percent)) + "%";
}

std::optional<std::size_t> random_quotation_index(std::size_t count, std::mt19937& engine) {
    if (count == 0) {
        return std::nullopt;
    }
    // The bounds are inclusive, and count - 1 cannot wrap because a count of zero returned above.
    std::uniform_int_distribution<std::size_t> pick(0, count - 1);
    return pick(engine);
}

}  // namespace zd

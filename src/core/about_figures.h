#pragma once

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "core/ports.h"

namespace zd {

// Shown in place of the percentage when the system gives no usable memory figures.
inline constexpr std::string_view kUnknownPercentText = "unknown";

// The share of memory still free, physical and page file together, as a whole percentage
// followed by "%" ("57%" for 57.4).
std::string Free_Memory_Percent_Text(SystemInfo& system_info);

// The same figure from a memory status; kUnknownPercentText when there is none or its
// totals are zero.
std::string free_memory_percent_text(const std::optional<MemoryStatus>& status);

// A uniformly random index below `count`, each pick independent of the last; nothing when
// there is nothing to pick from.
std::optional<std::size_t> random_quotation_index(std::size_t count, std::mt19937& engine);

}  // namespace zd

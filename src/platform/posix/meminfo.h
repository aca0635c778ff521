#pragma once

#include <optional>
#include <string_view>

#include "core/ports.h"

namespace zd {

// The memory figures of a /proc/meminfo text: MemTotal and MemAvailable (MemFree on kernels
// without it) as physical memory, SwapTotal and SwapFree as the page file. Nothing without
// a MemTotal line.
std::optional<MemoryStatus> parse_meminfo(std::string_view text);

}  // namespace zd

#pragma once

#include "core/ports.h"

namespace zd {

class PlatformSystemInfo final : public SystemInfo {
  public:
    std::optional<MemoryStatus> memory_status() override;
    std::filesystem::path executable_path() override;
};

}  // namespace zd

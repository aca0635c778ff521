/*
 * The core's system-information port over the running system: memory, the program's path and the
 * start-up show request.
 */
#pragma once

#include "core/ports.h"

namespace zd {

class PlatformSystemInfo final : public SystemInfo {
  public:
    std::optional<MemoryStatus> memory_status() override;
    std::filesystem::path executable_path() override;
    std::optional<StartupShow> startup_show_command() override;
};

}  // namespace zd

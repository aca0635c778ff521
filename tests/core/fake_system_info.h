/*
 * Stands in for the system-information port, answering with whatever memory figures, executable
 * path and startup show command a test assigns to its public fields.
 */
#pragma once

#include <filesystem>
#include <optional>

#include "core/ports.h"

namespace zd::testing {

// Tells whatever memory figures and executable path the test sets.
class FakeSystemInfo final : public SystemInfo {
  public:
    std::optional<MemoryStatus> memory;
    std::filesystem::path executable;
    std::optional<StartupShow> show_command;
    // Each memory_status call adds one, so a test can count how often the figures were asked for.
    int memory_queries = 0;

    std::optional<MemoryStatus> memory_status() override {
        ++memory_queries;
        return memory;
    }
    std::filesystem::path executable_path() override { return executable; }
    std::optional<StartupShow> startup_show_command() override { return show_command; }
};

}  // namespace zd::testing

#pragma once

#include <filesystem>
#include <string>

#include "core/registry_helpers.h"

namespace zd {

// The path of the machine-wide Run key; on Windows it is the auto-run key path.
inline constexpr std::string_view kWindowsRunKeyPath =
    "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Everything the auto-run operations need. The entry is named after the executable's file
// name and holds its full path, under `run_key_path` of the local machine.
struct AutoRunContext {
    RegistryAccess access;
    std::string run_key_path;
    std::filesystem::path executable;
};

// Adds or updates the entry; true when it now holds the executable's path.
bool Enable_Auto_Run(const AutoRunContext& context);

// Removes the entry; true when it is gone.
bool Disable_Auto_Run(const AutoRunContext& context);

// The start-up check: true when an entry for this program exists, whatever path it holds.
// An entry holding another path leads to a question offering to point it at this copy.
bool Check_Auto_Run_Location(const AutoRunContext& context);

// The menu command: given the option's check mark, enables or disables auto-run and returns
// the new check mark, which changes only when the operation succeeded.
bool Auto_Run_at_Windows_Startup_OptionClick(const AutoRunContext& context, bool checked);

}  // namespace zd

#pragma once

#include <filesystem>
#include <string>

#include "core/registry_helpers.h"

namespace zd {

// The path of the Run key, the same under the current user's root and the machine's; on
// Windows it is the auto-run key path.
inline constexpr std::string_view kWindowsRunKeyPath =
    "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The name Windows gives the machine-wide root, which the message about an entry there that
// cannot be removed puts before the key path.
inline constexpr std::string_view kLocalMachineRootName = "HKEY_LOCAL_MACHINE";

// Everything the auto-run operations need. The entry is named after the executable's file
// name and holds its full path, under `run_key_path` of the current user's root, which needs
// no rights. Older copies kept it under the same path of the machine's root: such an entry is
// still found, and removed with the user's where rights allow.
struct AutoRunContext {
    RegistryAccess access;
    std::string run_key_path;
    std::filesystem::path executable;
};

// Adds or updates the user's entry; true when it now holds the executable's path. A
// machine-wide entry of the same name is then removed where rights allow, quietly: the
// user's entry starts the program either way.
bool Enable_Auto_Run(const AutoRunContext& context);

// Removes the entry, the user's and a machine-wide one; true when both are gone. A
// machine-wide entry the user may not remove is reported, naming its key.
bool Disable_Auto_Run(const AutoRunContext& context);

// The start-up check: true when an entry for this program exists, the user's or else a
// machine-wide one, whatever path it holds. An entry holding another path leads to a question
// offering to point it at this copy.
bool Check_Auto_Run_Location(const AutoRunContext& context);

// The menu command: given the option's check mark, enables or disables auto-run and returns
// the new check mark, which changes only when the operation succeeded.
bool Auto_Run_at_Windows_Startup_OptionClick(const AutoRunContext& context, bool checked);

// The error box's text when a machine-wide entry could not be removed.
std::string machine_wide_entry_kept_message(HostSystem host, std::string_view key_path,
                                            std::string_view value_name);

}  // namespace zd

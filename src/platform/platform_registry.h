#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ports.h"

namespace zd {

// The registry port over the running system. On Windows it is the registry itself. Elsewhere
// a key is a desktop autostart folder (a key path is that folder's path), a value named N is
// the desktop entry "N.desktop" in it, and its data is the program path of the entry's Exec
// line. A missing folder opens as an empty key and is created by the first write; only the
// current user's root holds keys there.
class PlatformRegistry final : public Registry {
  public:
    bool can_open_with_full_access(RegistryRoot root, std::string_view key_path) override;
    std::unique_ptr<RegistryKey> open_existing(RegistryRoot root,
                                               std::string_view key_path) override;
    std::unique_ptr<RegistryKey> open_for_reading(RegistryRoot root,
                                                  std::string_view key_path) override;
};

// The key that holds the entries starting programs when the user logs in: the Run key path
// on Windows (under the current user's root); elsewhere the user's autostart folder,
// "$XDG_CONFIG_HOME/autostart" or, without that variable, "~/.config/autostart".
std::string auto_run_key_path();

}  // namespace zd

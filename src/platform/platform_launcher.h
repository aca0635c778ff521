#pragma once

#include "core/ports.h"

namespace zd {

// Starts documents and addresses with the running system's own programs: Notepad and the
// shell on Windows, the desktop's xdg-open (looked up on PATH at each call) elsewhere.
class PlatformLauncher final : public Launcher {
  public:
    bool viewer_exists() override;
    void open_in_viewer(const std::filesystem::path& document) override;
    void open_url(std::string_view url) override;
};

}  // namespace zd

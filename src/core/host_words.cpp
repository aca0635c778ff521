/*
 * Picks the words that messages use to name a system part: Windows gets the Windows names, and any
 * other host gets the desktop parts that do the same job.
 */
#include "core/host_words.h"

namespace zd {

const HostWords& host_words(HostSystem host) {
    static constexpr HostWords windows{
        .registry = "Windows Registry",
        .registry_key = "Registry Key",
        .start_up = "Windows Start-Up",
        .start_up_in_text = "Windows Start-up",
        .text_viewer = "Windows Notepad",
    };
    static constexpr HostWords linux_desktop{
        .registry = "Desktop Autostart Folder",
        .registry_key = "Autostart Folder",
        .start_up = "Desktop Start-Up",
        .start_up_in_text = "Desktop Start-up",
        .text_viewer = "The desktop's document viewer (xdg-open)",
    };
    // Every value other than HostSystem::Windows, Linux included, gets the desktop wording.
    return host == HostSystem::Windows ? windows : linux_desktop;
}

}  // namespace zd

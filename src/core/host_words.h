#pragma once

#include <string_view>

namespace zd {

// The system the program runs on, as far as its messages are concerned.
enum class HostSystem { Windows, Linux };

// The words of the messages that name a part of the system. On Windows they name the
// Windows parts; elsewhere the message names the part that does the same job there, in a
// sentence of the same shape.
struct HostWords {
    std::string_view registry;          // "... saved in the Windows Registry."
    std::string_view registry_key;      // "The specified Registry Key for this operation ..."
    std::string_view start_up;          // "... run automatically at Windows Start-Up."
    std::string_view start_up_in_text;  // "... run automatically at Windows Start-up do not ..."
    std::string_view text_viewer;       // "Windows Notepad could not be found."
};

const HostWords& host_words(HostSystem host);

}  // namespace zd

/*
 * Asks the user, through the prompter, whether to start although another copy may already be using
 * the data folder. A yes answer returns true, meaning start.
 */
#include "core/unlocked_start.h"

#include <string>

#include "core/file_helpers.h"

namespace zd {

bool start_beside_running_copy(Prompter& prompter, const std::filesystem::path& data_directory) {
    return prompter.ask_yes_no(
        MessageKind::Confirmation,
        "Zadudeded may already be running on the folder " + display_path(data_directory) +
            ". The folder takes no lock that would keep a second copy out, and two copies "
            "would save over each other's settings and captions. Start anyway?");
}

}  // namespace zd

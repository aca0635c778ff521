/*
 * Puts zadudeded under the user's XDG data base folder, passing an empty result through when there
 * is no home.
 */
#include "platform/data_folder.h"
#include "platform/posix/home_directory.h"

namespace zd {

std::filesystem::path user_data_folder() {
    const auto data_home = user_base_folder("XDG_DATA_HOME", ".local/share");
    return data_home.empty() ? data_home : data_home / "zadudeded";
}

}  // namespace zd

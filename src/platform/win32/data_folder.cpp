/*
 * Gives the program's folder under APPDATA, or an empty path when APPDATA is unset or empty.
 */
#include <cstdlib>

#include "platform/data_folder.h"

namespace zd {

std::filesystem::path user_data_folder() {
    const wchar_t* roaming = _wgetenv(L"APPDATA");
    if (roaming == nullptr || *roaming == L'\0') {
        return {};
    }
    return std::filesystem::path(roaming) / L"Zadudeded";
}

}  // namespace zd

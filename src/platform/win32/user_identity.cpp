/*
 * Returns the current Windows user name as UTF-8, or empty text when it cannot be read.
 */
#include "platform/user_identity.h"

#include <windows.h>

#include <vector>

#include "platform/win32/wide_text.h"

namespace zd {

std::string current_user_id() {
    DWORD length = 0;
    ::GetUserNameW(nullptr, &length);
    // One spare character beyond the asked-for length.
    std::vector<wchar_t> name(length + 1);
    if (::GetUserNameW(name.data(), &length) == 0) {
        return {};
    }
    return to_utf8(name.data());
}

}  // namespace zd

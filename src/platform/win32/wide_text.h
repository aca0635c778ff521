#pragma once

#include <string>
#include <string_view>

namespace zd {

// The program keeps text in UTF-8; the wide Windows calls want UTF-16.
std::wstring to_wide(std::string_view text);
std::string to_utf8(std::wstring_view text);

}  // namespace zd

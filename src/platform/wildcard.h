#pragma once

#include <string_view>

namespace zd {

// File-name matching as the system's directory search does it: "*" matches any run of
// characters, "?" one character, and ASCII letters match without regard to case.
bool wildcard_matches(std::string_view pattern, std::string_view name);

}  // namespace zd

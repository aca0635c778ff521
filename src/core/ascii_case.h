#pragma once

#include <algorithm>
#include <string_view>

namespace zd {

// Letter case as the program knows it: only "a" to "z" and "A" to "Z" have a case; every
// other byte, those of characters beyond ASCII included, stays as it is.

constexpr char ascii_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

constexpr char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

constexpr bool equal_ignoring_ascii_case(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right,
                              [](char l, char r) { return ascii_lower(l) == ascii_lower(r); });
}

}  // namespace zd

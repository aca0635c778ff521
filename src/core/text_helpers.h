#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zd {

// The number formed by the digits of a text: only "+", "-" and digits are kept, every sign
// but a leading one is dropped, and what remains is read as a signed decimal integer
// (0 when nothing remains). Throws AppError "'%s' is not a valid integer value" when what
// remains is a lone sign or lies outside the 32-bit signed range.
std::int32_t Number_From_Text(std::string_view text);

// Number_From_Text of one field (counted from 1) of a text split by `separator`. A text
// without the separator is one field; asking for a later field yields the whole text.
std::int32_t Number_From_Field(std::string_view text, std::string_view separator, int field);

// Every occurrence of `find` replaced by `replacement`, searching again from the start after
// each replacement, so an occurrence formed across the edge of a replacement is replaced too
// ("aabb", "ab", "" gives ""). When `find` occurs inside `replacement`, each occurrence of
// the source is replaced once, left to right, without overlaps. A rewriting that would read
// more than twice what that single pass reads (plus a floor of 1 Mi characters) may never
// end or may grow exponentially; it also gives the single-pass result, so time and memory
// stay linear. An empty source or an empty find returns the source unchanged.
std::string Replace_All_Text(std::string_view source, std::string_view find,
                             std::string_view replacement);

}  // namespace zd

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zd {

// How a value stands in an INI line, in the forms the profile-string functions read.

// The value a reader sees in the text after "=": spaces and tabs around it dropped, then one
// pair of matching quotes (' or ") around it removed.
std::string_view ini_value_as_read(std::string_view text_after_equals);

// The text to put after "=" so that the value reads back exactly: each CR, LF or CR LF
// becomes one space (a line cannot hold a break), and a value that would lose spaces, tabs
// or quotes on read is put inside double quotes.
std::string ini_value_for_writing(std::string_view value);

// "0x"/"0X" followed by at least one hex digit is hexadecimal, taken as a 32-bit two's
// complement; anything else is decimal with an optional sign. Nothing when the whole text
// is not such a number or it lies outside 32 bits.
std::optional<std::int32_t> parse_ini_integer(std::string_view text);

}  // namespace zd

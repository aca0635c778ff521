#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zd {

// Inside the program text is UTF-8 with CR LF line breaks. Files hold Windows-1252 without a
// mark, or UTF-8 behind the mark EF BB BF when Windows-1252 cannot hold the text.

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined (81, 8D, 8F,
// 90, 9D) map to the control characters of the same number, so every byte round-trips.
std::string windows_1252_to_utf8(std::string_view bytes);

// UTF-8 to Windows-1252; nothing when a character has no Windows-1252 byte or the text is
// not valid UTF-8.
std::optional<std::string> utf8_to_windows_1252(std::string_view utf8);

// The byte of a character in Windows-1252; nothing when the code page has none for it.
std::optional<unsigned char> windows_1252_byte(char32_t character);

// The character of a Windows-1252 byte.
char32_t windows_1252_character(unsigned char byte);

// The character of the well-formed UTF-8 sequence at `at`, moving `at` past it; nothing, and
// `at` unchanged, where the sequence is ill-formed.
std::optional<char32_t> read_utf8_character(std::string_view utf8, std::size_t& at);

// The text of a file's bytes: UTF-8 behind the mark (an invalid sequence there reads byte
// by byte as Windows-1252, so nothing is lost), Windows-1252 otherwise. Line breaks are
// left as they stand.
std::string decode_file_text(std::string_view bytes);

// The bytes of a file holding `utf8`: Windows-1252 without a mark when it can hold the
// text, else the mark followed by the UTF-8 text.
std::string encode_file_text(std::string_view utf8);

// Every CR LF, lone CR and lone LF as CR LF.
std::string normalise_line_breaks(std::string_view text);

// The number of characters (not bytes) of a UTF-8 text.
std::size_t character_count(std::string_view utf8);

// The longest prefix of `utf8` of at most `characters` characters; never splits a character.
std::string_view first_characters(std::string_view utf8, std::size_t characters);

}  // namespace zd

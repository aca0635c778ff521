#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zd {

// Inside the program text is UTF-8 with CR LF line breaks. Files the program writes hold
// Windows-1252 without a mark where it can; files it reads may come from any editor.

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
inline constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
inline constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// How a file's bytes hold its text.
enum class FileEncoding {
    Windows1252,        // no mark, byte for byte (also a file of ASCII only)
    Utf8,               // no mark, valid UTF-8 with at least one byte above 127
    Utf8WithMark,       // behind EF BB BF
    Utf16LittleEndian,  // behind FF FE
    Utf16BigEndian,     // behind FE FF
};

struct DecodedFile {
    std::string text;
    FileEncoding encoding;
};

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

// The text of a file's bytes and the encoding found, for every text file the program reads:
// - behind the UTF-8 mark, UTF-8; an invalid sequence there reads byte by byte as
//   Windows-1252, so nothing is lost;
// - behind a UTF-16 mark, UTF-16 of that byte order; a lone surrogate and an odd last byte
//   read as U+FFFD;
// - no mark, and valid UTF-8 with a byte above 127 (what today's editors save): UTF-8;
// - anything else: Windows-1252, byte for byte, so every file earlier versions wrote reads
//   as it always did. Real Windows-1252 text is practically never valid UTF-8.
// Line breaks are left as they stand.
DecodedFile decode_file(std::string_view bytes);
std::string decode_file_text(std::string_view bytes);

// The bytes of the well-formed `utf8` in `encoding`, behind its mark if it has one; nothing
// when they would read back as another text: Windows-1252 that cannot hold a character, or
// whose bytes would pass for UTF-8 or begin like a mark, and UTF-8 without a mark that begins
// with U+FEFF.
std::optional<std::string> encode_file_text_as(std::string_view utf8, FileEncoding encoding);

// The bytes of a definition file holding `utf8`: Windows-1252 without a mark when that reads
// back as the same text, else UTF-8 behind the mark.
std::string encode_file_text(std::string_view utf8);

// The bytes of the settings file holding `utf8`, for a file that arrived in `arrived`.
// Windows' profile functions take a file for Unicode only behind the UTF-16 little-endian
// mark and read any other in the ANSI code page, where a UTF-8 mark would hide the first
// section. So: Windows-1252 when that reads back as the same text, else UTF-16
// little-endian behind its mark; a file that arrived as UTF-16 stays UTF-16 little-endian,
// as the profile functions keep it.
std::string encode_settings_text(std::string_view utf8, FileEncoding arrived);

// The number of characters (not bytes) of a UTF-8 text.
std::size_t character_count(std::string_view utf8);

// The longest prefix of `utf8` of at most `characters` characters; never splits a character.
std::string_view first_characters(std::string_view utf8, std::size_t characters);

// Whether every byte of the text is below 128.
bool is_ascii(std::string_view text);

// decode_file_text on bytes of one's own, turned into the text where they stand whenever
// the text is the bytes themselves (ASCII, or UTF-8 with or without the mark), so that a big
// file needs no second copy of itself.
void decode_file_text_in_place(std::string& bytes);

}  // namespace zd

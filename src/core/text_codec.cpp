/*
 * Converts between a file's bytes and UTF-8 text. A byte order mark decides the encoding when
 * there is one; otherwise the bytes are taken as UTF-8 only if all of them are well-formed and at
 * least one sequence is longer than a byte, and as Windows-1252 if not. Windows-1252 bytes map to
 * their own code point except 80 to 9F, which go through kHighControlBlock, and a table built at
 * compile time holds the UTF-8 of all 256 bytes. Encoding back prefers Windows-1252 when the
 * result would be read back as the same text, and falls back to UTF-8 with a mark or UTF-16.
 * Helpers count and cut text by character.
 */
#include "core/text_codec.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace zd {
namespace {

// The characters of bytes 80 to 9F; the five the code page leaves undefined keep their own
// number so that every byte round-trips.
constexpr std::array<char32_t, 32> kHighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes below 80 and from A0 up are Latin-1, the code point itself, so 0xE9 gives U+00E9; only 80
// to 9F look up the table.
constexpr char32_t character_of_byte(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControlBlock[byte - 0x80] : char32_t{byte};
}

struct Utf8Sequence {
    std::array<char, 4> bytes{};
    std::uint8_t length = 0;
};

// Shortest UTF-8 form of a code point; U+00E9 becomes 0xC0|(0xE9>>6) = C3 and 0x80|(0xE9&0x3F) =
// A9.
constexpr Utf8Sequence utf8_of(char32_t character) {
    Utf8Sequence sequence;
    if (character < 0x80) {
        sequence.bytes[0] = static_cast<char>(character);
        sequence.length = 1;
    } else if (character < 0x800) {
        sequence.bytes[0] = static_cast<char>(0xC0 | (character >> 6));
        sequence.bytes[1] = static_cast<char>(0x80 | (character & 0x3F));
        sequence.length = 2;
    } else if (character < 0x10000) {
        sequence.bytes[0] = static_cast<char>(0xE0 | (character >> 12));
        sequence.bytes[1] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        sequence.bytes[2] = static_cast<char>(0x80 | (character & 0x3F));
        sequence.length = 3;
    } else {
        sequence.bytes[0] = static_cast<char>(0xF0 | (character >> 18));
        sequence.bytes[1] = static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        sequence.bytes[2] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        sequence.bytes[3] = static_cast<char>(0x80 | (character & 0x3F));
        sequence.length = 4;
    }
    return sequence;
}

// Built once at compile time, so turning a byte into UTF-8 is a single lookup in kUtf8OfByte.
constexpr std::array<Utf8Sequence, 256> make_utf8_of_bytes() {
    std::array<Utf8Sequence, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        table[byte] = utf8_of(character_of_byte(static_cast<unsigned char>(byte)));
    }
    return table;
}

constexpr auto kUtf8OfByte = make_utf8_of_bytes();

void append_byte_as_utf8(std::string& out, unsigned char byte) {
    const auto& sequence = kUtf8OfByte[byte];
    out.append(sequence.bytes.data(), sequence.length);
}

bool is_continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `at` (no overlong forms, no surrogates,
// nothing above U+10FFFF), or 0 when there is none.
std::size_t utf8_sequence_length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t offset) {
        return static_cast<unsigned char>(text[at + offset]);
    };
    const auto lead = byte(0);
    const auto available = text.size() - at;
    std::size_t length = 0;
    // The second byte's range is narrowed per lead: E0 needs A0 or more (no overlong three-byte
    // forms), ED at most 9F (no surrogates), F0 needs 90 or more (no overlong four-byte forms), F4
    // at most 8F (nothing past U+10FFFF). Leads C0, C1 and F5 up fall to the else, so C0 80 gives
    // 0.
    unsigned char second_low = 0x80;
    unsigned char second_high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        second_low = lead == 0xE0 ? 0xA0 : 0x80;
        second_high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        second_low = lead == 0xF0 ? 0x90 : 0x80;
        second_high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is checked against what remains before any trailing byte is read, so a sequence
    // cut off at the end gives 0 rather than reading past the text.
    if (available < length || byte(1) < second_low || byte(1) > second_high) {
        return 0;
    }
    for (std::size_t offset = 2; offset < length; ++offset) {
        if (!is_continuation(byte(offset))) {
            return 0;
        }
    }
    return length;
}

// Expects a length from utf8_sequence_length; the mask strips the lead's marker bits. For C3 A9:
// 0xC3 & 0x1F = 3, and (3 << 6) | 0x29 = 0xE9.
char32_t decode_utf8_sequence(std::string_view text, std::size_t at, std::size_t length) {
    const auto byte = [&](std::size_t offset) {
        return static_cast<char32_t>(static_cast<unsigned char>(text[at + offset]));
    };
    static constexpr std::array<char32_t, 5> kLeadMask = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t character = byte(0) & kLeadMask[length];
    for (std::size_t offset = 1; offset < length; ++offset) {
        character = (character << 6) | (byte(offset) & 0x3F);
    }
    return character;
}

constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Run {
    std::size_t length = 0;     // bytes of whole, well-formed sequences from the start
    bool beyond_ascii = false;  // one of those sequences is longer than one byte
};

// The longest well-formed UTF-8 prefix of `bytes`. ASCII, the bulk of most texts, is passed
// eight bytes at a time, so that validating a whole file stays one cheap pass.
Utf8Run valid_utf8_run(std::string_view bytes) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    Utf8Run run;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // Eight bytes are tested at once only when eight remain; memcpy reads them without needing
        // alignment. A word with any high bit falls through to a byte-by-byte step, and the next
        // pass tries a whole word again.
        if (bytes.size() - at >= sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at, sizeof word);
            if ((word & kHighBits) == 0) {
                at += sizeof word;
                continue;
            }
        }
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const auto length = utf8_sequence_length(bytes, at);
        // The run stops at the first ill-formed byte, and at is where it begins.
        if (length == 0) {
            break;
        }
        run.beyond_ascii = true;
        at += length;
    }
    run.length = at;
    return run;
}

FileEncoding encoding_of(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark)) {
        return FileEncoding::Utf8WithMark;
    }
    if (bytes.starts_with(kUtf16LittleEndianMark)) {
        return FileEncoding::Utf16LittleEndian;
    }
    if (bytes.starts_with(kUtf16BigEndianMark)) {
        return FileEncoding::Utf16BigEndian;
    }
    const auto run = valid_utf8_run(bytes);
    // Empty or pure ASCII bytes give Windows1252, because beyond_ascii stays false, and so does a
    // single ill-formed byte anywhere in the text.
    return run.length == bytes.size() && run.beyond_ascii ? FileEncoding::Utf8
                                                          : FileEncoding::Windows1252;
}

// UTF-8 where it is well-formed, each other byte as its Windows-1252 character.
std::string utf8_or_windows_1252_bytes(std::string_view bytes) {
    // Alternates between the longest well-formed run and one byte that breaks it: "A\xE9B" gives
    // "A", then E9 as C3 A9, since E9 followed by B is not a sequence, then "B".
    std::string utf8;
    utf8.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto run = valid_utf8_run(bytes.substr(at)).length;
        utf8.append(bytes.substr(at, run));
        at += run;
        if (at < bytes.size()) {
            append_byte_as_utf8(utf8, static_cast<unsigned char>(bytes[at]));
            ++at;
        }
    }
    return utf8;
}

bool is_high_surrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool is_low_surrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Calls `take` with each character of the UTF-16 `bytes`; a surrogate without its partner
// and an odd last byte each give U+FFFD, so nothing is dropped without a trace.
template <typename Take>
void for_each_utf16_character(std::string_view bytes, bool big_endian, Take take) {
    const auto unit = [&](std::size_t index) {
        const auto first = static_cast<unsigned char>(bytes[2 * index]);
        const auto second = static_cast<unsigned char>(bytes[2 * index + 1]);
        // The two bytes of a unit are joined high byte first or low byte first, by the byte order.
        return big_endian ? (char32_t{first} << 8) | second : (char32_t{second} << 8) | first;
    };
    const std::size_t units = bytes.size() / 2;
    for (std::size_t index = 0; index < units; ++index) {
        const char32_t current = unit(index);
        if (!is_high_surrogate(current) && !is_low_surrogate(current)) {
            take(current);
        } else if (is_high_surrogate(current) && index + 1 < units &&
                   is_low_surrogate(unit(index + 1))) {
            // A pair joins as 0x10000 + ((high - D800) << 10) + (low - DC00); D83D DE00 gives
            // 0x10000 + 0xF400 + 0x200 = U+1F600.
            take(0x10000 + ((current - 0xD800) << 10) + (unit(index + 1) - 0xDC00));
            ++index;
        } else {
            take(kReplacementCharacter);
        }
    }
    if (bytes.size() % 2 != 0) {
        take(kReplacementCharacter);
    }
}

std::string utf16_to_utf8(std::string_view bytes, bool big_endian) {
    // Two passes over the input: the first sums the UTF-8 lengths so the second appends into a
    // buffer reserved to the exact size.
    std::size_t length = 0;
    for_each_utf16_character(
        bytes, big_endian, [&length](char32_t character) { length += utf8_of(character).length; });
    std::string utf8;
    utf8.reserve(length);
    for_each_utf16_character(bytes, big_endian, [&utf8](char32_t character) {
        const auto sequence = utf8_of(character);
        utf8.append(sequence.bytes.data(), sequence.length);
    });
    return utf8;
}

// The mark, then the text in UTF-16; a byte that is not UTF-8 goes as its Windows-1252
// character, as a read behind the UTF-8 mark takes it.
std::string utf8_to_utf16(std::string_view utf8, bool big_endian) {
    std::string bytes;
    bytes.reserve(kUtf16LittleEndianMark.size() + 2 * utf8.size());
    bytes.append(big_endian ? kUtf16BigEndianMark : kUtf16LittleEndianMark);
    const auto put_unit = [&](char32_t unit) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes.push_back(big_endian ? high : low);
        bytes.push_back(big_endian ? low : high);
    };
    std::size_t at = 0;
    while (at < utf8.size()) {
        // read_utf8_character moves at only on success, so a failed read consumes its byte here,
        // which keeps the loop moving forward.
        auto character = read_utf8_character(utf8, at);
        if (!character) {
            character = character_of_byte(static_cast<unsigned char>(utf8[at++]));
        }
        if (*character < 0x10000) {
            put_unit(*character);
        } else {
            // Above U+FFFF the character is written as a surrogate pair: the top ten bits of the
            // value less 0x10000 after D800, the low ten after DC00.
            put_unit(0xD800 + ((*character - 0x10000) >> 10));
            put_unit(0xDC00 + ((*character - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

}  // namespace

// Inverse of character_of_byte. A character that is neither Latin-1 nor in the table, such as a
// CJK ideograph, gives nullopt; a table entry that keeps its own number maps back to its byte.
std::optional<unsigned char> windows_1252_byte(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<unsigned char>(character);
    }
    for (std::size_t i = 0; i < kHighControlBlock.size(); ++i) {
        if (kHighControlBlock[i] == character) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

char32_t windows_1252_character(unsigned char byte) {
    return character_of_byte(byte);
}

std::optional<char32_t> read_utf8_character(std::string_view utf8, std::size_t& at) {
    // at past the end, or an ill-formed sequence, gives nullopt with at left where it was.
    const std::size_t length = at < utf8.size() ? utf8_sequence_length(utf8, at) : 0;
    if (length == 0) {
        return std::nullopt;
    }
    const char32_t character = decode_utf8_sequence(utf8, at, length);
    at += length;
    return character;
}

std::string windows_1252_to_utf8(std::string_view bytes) {
    std::size_t length = 0;
    for (const char byte : bytes) {
        length += kUtf8OfByte[static_cast<unsigned char>(byte)].length;
    }
    // A Windows-1252 character takes at most three bytes; each is stored as three, and two
    // spare bytes let the last one be too.
    std::string utf8(length + 2, '\0');
    // Each non-ASCII byte writes three bytes at once and then moves out by its true length; the
    // two spare bytes keep the last write in bounds, and the final resize drops them.
    char* out = utf8.data();
    for (const char byte : bytes) {
        if (static_cast<unsigned char>(byte) < 0x80) {
            *out++ = byte;
            continue;
        }
        const auto& sequence = kUtf8OfByte[static_cast<unsigned char>(byte)];
        out[0] = sequence.bytes[0];
        out[1] = sequence.bytes[1];
        out[2] = sequence.bytes[2];
        out += sequence.length;
    }
    utf8.resize(length);
    return utf8;
}

std::optional<std::string> utf8_to_windows_1252(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        // ASCII is copied as is, with no lookup.
        if (static_cast<unsigned char>(utf8[at]) < 0x80) {
            bytes.push_back(utf8[at++]);
            continue;
        }
        const auto character = read_utf8_character(utf8, at);
        // Ill-formed UTF-8, or a character with no Windows-1252 byte, makes the whole conversion
        // fail rather than drop or replace it.
        const auto byte = character ? windows_1252_byte(*character) : std::nullopt;
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

DecodedFile decode_file(std::string_view bytes) {
    const auto encoding = encoding_of(bytes);
    // The mark is stripped before decoding. Behind a UTF-8 mark, ill-formed bytes are still taken
    // as Windows-1252. Plain Utf8 is copied as is, since encoding_of already proved every byte
    // well-formed.
    switch (encoding) {
        case FileEncoding::Utf8WithMark:
            return {utf8_or_windows_1252_bytes(bytes.substr(kUtf8Mark.size())), encoding};
        case FileEncoding::Utf16LittleEndian:
            return {utf16_to_utf8(bytes.substr(kUtf16LittleEndianMark.size()), false), encoding};
        case FileEncoding::Utf16BigEndian:
            return {utf16_to_utf8(bytes.substr(kUtf16BigEndianMark.size()), true), encoding};
        case FileEncoding::Utf8:
            return {std::string(bytes), encoding};
        case FileEncoding::Windows1252:
            break;
    }
    return {windows_1252_to_utf8(bytes), FileEncoding::Windows1252};
}

std::string decode_file_text(std::string_view bytes) {
    return decode_file(bytes).text;
}

std::optional<std::string> encode_file_text_as(std::string_view utf8, FileEncoding encoding) {
    switch (encoding) {
        case FileEncoding::Windows1252: {
            auto bytes = utf8_to_windows_1252(utf8);
            // The result is detected again: bytes that would read back as UTF-8 or behind a mark
            // are refused. Text "Ã©" encodes to C3 A9, which would read back as "é".
            if (!bytes || encoding_of(*bytes) != FileEncoding::Windows1252) {
                return std::nullopt;
            }
            return bytes;
        }
        case FileEncoding::Utf8:
            // Text that begins with the mark would read back as marked UTF-8 with the mark
            // stripped, so it is refused.
            if (utf8.starts_with(kUtf8Mark)) {
                return std::nullopt;
            }
            return std::string(utf8);
        case FileEncoding::Utf8WithMark: {
            std::string marked;
            marked.reserve(kUtf8Mark.size() + utf8.size());
            marked.append(kUtf8Mark);
            marked.append(utf8);
            return marked;
        }
        case FileEncoding::Utf16LittleEndian:
            return utf8_to_utf16(utf8, false);
        case FileEncoding::Utf16BigEndian:
            return utf8_to_utf16(utf8, true);
    }
    return std::nullopt;
}

std::string encode_file_text(std::string_view utf8) {
    // Windows-1252 when it reads back as the same text; otherwise UTF-8 with a mark, a case that
    // never returns nullopt.
    if (auto bytes = encode_file_text_as(utf8, FileEncoding::Windows1252)) {
        return std::move(*bytes);
    }
    return std::move(*encode_file_text_as(utf8, FileEncoding::Utf8WithMark));
}

std::string encode_settings_text(std::string_view utf8, FileEncoding arrived) {
    const bool arrived_as_utf16 =
        arrived == FileEncoding::Utf16LittleEndian || arrived == FileEncoding::Utf16BigEndian;
    // Settings that arrived as UTF-16 of either byte order stay UTF-16, written little-endian.
    // Others become Windows-1252 when that reads back as the same text, and UTF-16 little-endian
    // otherwise.
    if (!arrived_as_utf16) {
        if (auto bytes = encode_file_text_as(utf8, FileEncoding::Windows1252)) {
            return std::move(*bytes);
        }
    }
    return std::move(*encode_file_text_as(utf8, FileEncoding::Utf16LittleEndian));
}

std::size_t character_count(std::string_view utf8) {
    // Counts every byte that is not a continuation byte, so each ill-formed byte counts as one
    // character.
    std::size_t count = 0;
    for (const char byte : utf8) {
        if (!is_continuation(static_cast<unsigned char>(byte))) {
            ++count;
        }
    }
    return count;
}

// Cuts just before the lead byte of the character after the first `characters`; the whole text
// when it is shorter, and empty for 0 when the text is not empty.
std::string_view first_characters(std::string_view utf8, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (!is_continuation(static_cast<unsigned char>(utf8[i]))) {
            if (seen == characters) {
                return utf8.substr(0, i);
            }
            ++seen;
        }
    }
    return utf8;
}

bool is_ascii(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t at = 0;
    // Whole eight-byte words first, then the few bytes left over, one at a time.
    for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        if ((word & kHighBits) != 0) {
            return false;
        }
    }
    for (; at < text.size(); ++at) {
        if (static_cast<unsigned char>(text[at]) >= 0x80) {
            return false;
        }
    }
    return true;
}

void decode_file_text_in_place(std::string& bytes) {
    // Where the text is the bytes themselves (ASCII, or UTF-8 with or without the mark), only
    // a mark has to go.
    const auto encoding = encoding_of(bytes);
    // Plain ASCII is detected as Windows1252 yet also passes the UTF-8 check, so it needs no
    // conversion either. Any ill-formed byte, and all UTF-16, fall through to a full decode.
    if (encoding != FileEncoding::Utf16LittleEndian && encoding != FileEncoding::Utf16BigEndian) {
        const std::size_t mark = encoding == FileEncoding::Utf8WithMark ? kUtf8Mark.size() : 0;
        const std::string_view text = std::string_view(bytes).substr(mark);
        if (valid_utf8_run(text).length == text.size()) {
            bytes.erase(0, mark);
            return;
        }
    }
    bytes = decode_file(bytes).text;
}

}  // namespace zd

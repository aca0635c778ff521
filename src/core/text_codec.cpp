#include "core/text_codec.h"

#include <array>
#include <cstdint>

namespace zd {
namespace {

// The characters of bytes 80 to 9F; the five the code page leaves undefined keep their own
// number so that every byte round-trips.
constexpr std::array<char32_t, 32> kHighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t character_of_byte(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControlBlock[byte - 0x80] : char32_t{byte};
}

struct Utf8Sequence {
    std::array<char, 3> bytes{};
    std::uint8_t length = 0;
};

constexpr Utf8Sequence utf8_of(char32_t character) {
    Utf8Sequence sequence;
    if (character < 0x80) {
        sequence.bytes[0] = static_cast<char>(character);
        sequence.length = 1;
    } else if (character < 0x800) {
        sequence.bytes[0] = static_cast<char>(0xC0 | (character >> 6));
        sequence.bytes[1] = static_cast<char>(0x80 | (character & 0x3F));
        sequence.length = 2;
    } else {
        sequence.bytes[0] = static_cast<char>(0xE0 | (character >> 12));
        sequence.bytes[1] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        sequence.bytes[2] = static_cast<char>(0x80 | (character & 0x3F));
        sequence.length = 3;
    }
    return sequence;
}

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

}  // namespace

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
    // Every sequence is stored as three bytes; two spare bytes let the last one be too.
    std::string utf8(length + 2, '\0');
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
        if (static_cast<unsigned char>(utf8[at]) < 0x80) {
            bytes.push_back(utf8[at++]);
            continue;
        }
        const auto character = read_utf8_character(utf8, at);
        const auto byte = character ? windows_1252_byte(*character) : std::nullopt;
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

std::string decode_file_text(std::string_view bytes) {
    if (!bytes.starts_with(kUtf8Mark)) {
        return windows_1252_to_utf8(bytes);
    }
    bytes.remove_prefix(kUtf8Mark.size());
    std::string utf8;
    utf8.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t run = at;
        while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) < 0x80) {
            ++run;
        }
        utf8.append(bytes.substr(at, run - at));
        at = run;
        if (at == bytes.size()) {
            break;
        }
        const auto length = utf8_sequence_length(bytes, at);
        if (length == 0) {
            append_byte_as_utf8(utf8, static_cast<unsigned char>(bytes[at]));
            ++at;
        } else {
            utf8.append(bytes.substr(at, length));
            at += length;
        }
    }
    return utf8;
}

std::string encode_file_text(std::string_view utf8) {
    auto bytes = utf8_to_windows_1252(utf8);
    // Windows-1252 bytes that begin like the mark would read back as UTF-8 and lose "ï»¿".
    if (bytes && !bytes->starts_with(kUtf8Mark)) {
        return std::move(*bytes);
    }
    std::string marked;
    marked.reserve(kUtf8Mark.size() + utf8.size());
    marked.append(kUtf8Mark);
    marked.append(utf8);
    return marked;
}

std::string normalise_line_breaks(std::string_view text) {
    std::size_t lone_breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) {
            ++lone_breaks;
        } else if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            ++lone_breaks;
        }
    }
    std::string normalised(text.size() + lone_breaks, '\0');
    char* out = normalised.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            *out++ = '\r';
            *out++ = '\n';
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            *out++ = c;
        }
    }
    return normalised;
}

std::size_t character_count(std::string_view utf8) {
    std::size_t count = 0;
    for (const char byte : utf8) {
        if (!is_continuation(static_cast<unsigned char>(byte))) {
            ++count;
        }
    }
    return count;
}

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

}  // namespace zd

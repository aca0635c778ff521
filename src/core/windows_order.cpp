/*
 * Turns UTF-8 text into a string of ranks whose byte order follows the Windows-1252 order. Each
 * character's rank is its code page byte, or 0x100 plus its code point beyond the code page. The
 * rank is written in UTF-8's bit pattern, so comparing the ranked bytes compares the ranks.
 * from_windows_order turns the ranks back into UTF-8.
 */
#include "core/windows_order.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/text_codec.h"

namespace zd {
namespace {

// A character's place in the order: its Windows-1252 byte, or past all 256 of them.
constexpr std::uint32_t kBeyondCodePage = 0x100;

// Characters of the code page rank 0..255, and all others come after them; e.g. U+0100 ranks
// 0x200.
std::uint32_t rank_of(char32_t character) {
    if (const auto byte = windows_1252_byte(character)) {
        return *byte;
    }
    return kBeyondCodePage + static_cast<std::uint32_t>(character);
}

char32_t character_of(std::uint32_t rank) {
    if (rank < kBeyondCodePage) {
        return windows_1252_character(static_cast<unsigned char>(rank));
    }
    return static_cast<char32_t>(rank - kBeyondCodePage);
}

// Ranks reach past U+10FFFF, so they are written in UTF-8's pattern of up to four bytes,
// which keeps the order of the numbers as the order of the bytes, unchecked for the values
// UTF-8 itself leaves out.
void append_rank(std::string& out, std::uint32_t rank) {
    // E.g. rank 0xE9 takes two bytes, C3 A9. The largest rank, 0x10FFFF + 0x100, takes four bytes
    // behind lead F4.
    if (rank < 0x80) {
        out.push_back(static_cast<char>(rank));
    } else if (rank < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (rank >> 6U)));
        out.push_back(static_cast<char>(0x80 | (rank & 0x3FU)));
    } else if (rank < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (rank >> 12U)));
        out.push_back(static_cast<char>(0x80 | ((rank >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80 | (rank & 0x3FU)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (rank >> 18U)));
        out.push_back(static_cast<char>(0x80 | ((rank >> 12U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80 | ((rank >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80 | (rank & 0x3FU)));
    }
}

std::uint32_t read_rank(const std::string& text, std::size_t& at) {
    const auto byte = [&](std::size_t offset) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(text[at + offset]));
    };
    // Expects only what append_rank wrote: the lead byte alone sets the length.
    const std::uint32_t lead = byte(0);
    std::size_t length = 1;
    std::uint32_t rank = lead;
    if (lead >= 0xF0) {
        length = 4;
        rank = lead & 0x07U;
    } else if (lead >= 0xE0) {
        length = 3;
        rank = lead & 0x0FU;
    } else if (lead >= 0xC0) {
        length = 2;
        rank = lead & 0x1FU;
    }
    for (std::size_t offset = 1; offset < length; ++offset) {
        rank = (rank << 6U) | (byte(offset) & 0x3FU);
    }
    at += length;
    return rank;
}

// A character's UTF-8 is the same bit pattern append_rank writes for its number.
void append_utf8(std::string& out, char32_t character) {
    append_rank(out, static_cast<std::uint32_t>(character));
}

}  // namespace

bool to_windows_order(std::string& text) {
    // An ASCII byte is its own rank, so pure ASCII is left as it is and false is returned.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return false;
    }
    std::string ranked;
    // A rank can be longer than its character, e.g. U+FFFF (three bytes) ranks 0x100FF (four
    // bytes).
    ranked.reserve(text.size() + text.size() / 8);
    for (std::size_t at = 0; at < text.size();) {
        const auto character = read_utf8_character(text, at);
        // `text` is not touched before the final move, so ill-formed UTF-8 leaves it as it was.
        if (!character) {
            return false;
        }
        append_rank(ranked, rank_of(*character));
    }
    text = std::move(ranked);
    return true;
}

void from_windows_order(std::string& text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // Expects ranks written by to_windows_order; each becomes its character again, written as
        // UTF-8.
        append_utf8(utf8, character_of(read_rank(text, at)));
    }
    text = std::move(utf8);
}

}  // namespace zd

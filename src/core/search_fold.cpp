/*
 * Folds UTF-8 text for searching one character at a time, and splits a query into its distinct
 * folded words. ASCII bytes are lowered directly. Each longer sequence is decoded, mapped through
 * the two Latin tables or the special cases, and otherwise copied back as its original bytes.
 * search_words folds the whole query before splitting it, so word breaks are found in folded text.
 */
#include "core/search_fold.h"

#include <algorithm>
#include <array>

#include "core/ascii_case.h"
#include "core/text_codec.h"

namespace zd {
namespace {

// U+00C0 to U+00FF; an empty entry keeps the character (the signs of multiplication and
// division).
constexpr std::array<std::string_view, 64> kLatin1Letters = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};

// U+0100 to U+017F, one base letter each; "1" stands for "ij" and "2" for "oe".
constexpr std::string_view kLatinExtendedALetters =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii11jjkkklllllllllln"
    "nnnnnnnnoooooo22rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";

constexpr char32_t kNoBreakSpace = 0xA0;
constexpr char32_t kFirstCombiningAccent = 0x300;
constexpr char32_t kLastCombiningAccent = 0x36F;

// Characters go through the branches in order. A Latin-1 character whose table entry is empty, and
// any character outside the mapped ranges, is copied as its bytes. A combining accent matches no
// branch and writes nothing.
void append_folded_character(std::string& out, char32_t character, std::string_view bytes) {
    if (character == kNoBreakSpace) {
        out += ' ';
    } else if (character >= 0xC0 && character <= 0xFF &&
               !kLatin1Letters[character - 0xC0].empty()) {
        out += kLatin1Letters[character - 0xC0];
    } else if (character >= 0x100 && character <= 0x17F) {
        // The table holds one byte per character, indexed by the code point minus 0x100.
        const char letter = kLatinExtendedALetters[character - 0x100];
        // The one-byte view points at the local letter, which lives until the append has copied
        // it.
        out += letter == '1'   ? std::string_view("ij")
               : letter == '2' ? "oe"
                               : std::string_view(&letter, 1);
    } else if (character < kFirstCombiningAccent || character > kLastCombiningAccent) {
        out += bytes;
    }
}

}  // namespace

std::string fold_for_search(std::string_view utf8) {
    std::string out;
    // No branch writes more bytes than it read for the character, so this one reservation is
    // usually enough.
    out.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (byte < 0x80) {
            out += ascii_lower(static_cast<char>(byte));
            ++at;
            continue;
        }
        const std::size_t start = at;
        // read_utf8_character moves at past the character, so the substring from start to at holds
        // its original bytes.
        const auto character = read_utf8_character(utf8, at);
        if (!character) {
            out += utf8[at];
            ++at;
            continue;
        }
        append_folded_character(out, *character, utf8.substr(start, at - start));
    }
    return out;
}

std::vector<std::string> search_words(std::string_view query) {
    const std::string folded = fold_for_search(query);
    std::vector<std::string> words;
    for_each_search_word(folded, [&](std::size_t at, std::size_t length) {
        std::string word = folded.substr(at, length);
        // Duplicates are dropped by a linear scan that keeps the first one: "Café cafe" gives the
        // single word "cafe".
        if (std::find(words.begin(), words.end(), word) == words.end()) {
            words.push_back(std::move(word));
        }
    });
    return words;
}

}  // namespace zd

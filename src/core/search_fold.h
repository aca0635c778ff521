#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zd {

// Text as a search compares it: ASCII letters in lower case, the accented Latin letters
// (Latin-1 and Latin Extended-A) as their base letters ("É" and "é" as "e", "ß" as "ss",
// "Œ" as "oe"), combining accents dropped, a no-break space as a space. Every other character
// stays as it is, so a search for it still finds it. Bytes that are not UTF-8 stay as they
// are.
std::string fold_for_search(std::string_view utf8);

// Whether a byte of folded text separates words: the ASCII spaces and line breaks.
constexpr bool is_search_space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Calls `word(at, length)` for each run of folded text between search spaces, in order.
template <typename WordVisitor>
void for_each_search_word(std::string_view folded, WordVisitor&& word) {
    std::size_t at = 0;
    while (at < folded.size()) {
        while (at < folded.size() && is_search_space(folded[at])) {
            ++at;
        }
        std::size_t end = at;
        while (end < folded.size() && !is_search_space(folded[end])) {
            ++end;
        }
        if (end > at) {
            word(at, end - at);
        }
        at = end;
    }
}

// The folded words of a typed query, each once, in the order typed.
std::vector<std::string> search_words(std::string_view query);

}  // namespace zd

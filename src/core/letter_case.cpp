/*
 * Changes the letter case of text through the ASCII helpers: upper and lower case over the whole
 * buffer, title case line by line, where the byte before each character decides whether it starts
 * a word.
 */
#include "core/letter_case.h"

#include <cstddef>

#include "core/ascii_case.h"
#include "core/text_lines.h"

namespace zd {
namespace {

bool starts_next_word(char c) {
    return c == ' ' || c == '-' || c == '\\' || c == '_';
}

// Blocks of a fixed size let the compiler change many bytes in one instruction.
template <typename Change>
void change_every_byte(std::string& text, Change change) {
    constexpr std::size_t kBlock = 32;
    char* c = text.data();
    char* const end = c + text.size();
    for (; end - c >= static_cast<std::ptrdiff_t>(kBlock); c += kBlock) {
        for (std::size_t i = 0; i < kBlock; ++i) {
            c[i] = change(c[i]);
        }
    }
    // The tail shorter than a block goes one byte at a time.
    for (; c != end; ++c) {
        *c = change(*c);
    }
}

void title_case_in_place(char* first, char* last) {
    bool word_start = true;
    for (char* c = first; c != last; ++c) {
        const char original = *c;
        *c = word_start ? ascii_upper(original) : ascii_lower(original);
        // Example: "jOHN o-neil" becomes "John O-Neil", since the byte after a space or "-" starts
        // a word.
        word_start = starts_next_word(original);
    }
}

}  // namespace

std::string Upper_Case_Lines(std::string text) {
    change_every_byte(text, ascii_upper);
    return text;
}

std::string Lower_Case_Lines(std::string text) {
    change_every_byte(text, ascii_lower);
    return text;
}

std::string Title_Case_Lines(std::string text) {
    char* const base = text.data();
    // Each line begins with a word start, so the first letter of every line becomes a capital.
    for_each_crlf_line(text, [base](std::string_view line) {
        // A line's offset from the buffer start gives a writable pointer to its bytes, so the line
        // is changed where it stands.
        char* first = base + (line.data() - base);
        title_case_in_place(first, first + line.size());
    });
    return text;
}

std::string Title_Case_Line(std::string_view line) {
    std::string result(line);
    title_case_in_place(result.data(), result.data() + result.size());
    return result;
}

}  // namespace zd

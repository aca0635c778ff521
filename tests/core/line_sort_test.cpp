#include "core/line_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ascii_case.h"
#include "core/text_codec.h"

namespace zd {
namespace {

struct SortCase {
    std::string_view text;
    bool ascending;
    bool fold_case;
    std::string_view sorted;
};

TEST(SortLines, OrdinalOrderAndFinalBreak) {
    const std::vector<SortCase> cases = {
        {"b\r\nB\r\n\r\na\r\n10\r\n9", true, false, "\r\n10\r\n9\r\nB\r\na\r\nb"},
        {"b\r\nB\r\n\r\na\r\n10\r\n9\r\n", true, false, "\r\n10\r\n9\r\nB\r\na\r\nb\r\n"},
        {"b\r\nB\r\n\r\na\r\n10\r\n9", false, false, "b\r\na\r\nB\r\n9\r\n10\r\n\r\n"},
        {"", true, false, ""},
        {"\r\n", true, false, "\r\n"},
        {"only line", true, false, "only line"},
        {"only line\r\n", true, false, "only line\r\n"},
        {"a\r\nb\r\nc", true, false, "a\r\nb\r\nc"},
        {"c\r\nb\r\na", true, false, "a\r\nb\r\nc"},
        {"ab\r\na\r\nabc", true, false, "a\r\nab\r\nabc"},
        {"ab\r\na\r\nabc", false, false, "abc\r\nab\r\na"},
        // Bytes compare unsigned, so characters outside ASCII come after every ASCII one.
        {"\xC3\xA4\r\nz\r\n~", true, false, "z\r\n~\r\n\xC3\xA4"},
        // Characters in the order of their Windows-1252 bytes, not of their UTF-8 bytes: the
        // euro sign (80) and the curly quote (93) before "\xC3\x84" (C4) and "\xC3\xA9" (E9),
        // and characters the code page lacks after them all.
        {"\xE4\xB8\xAD\r\n\xC3\x84rger\r\n\xE2\x80\x9Cquoted\xE2\x80\x9D\r\n\xE2\x82\xACuro\r\n"
         "zebra\r\n\xC3\xA9",
         true, false,
         "zebra\r\n\xE2\x82\xACuro\r\n\xE2\x80\x9Cquoted\xE2\x80\x9D\r\n\xC3\x84rger\r\n\xC3\xA9\r"
         "\n"
         "\xE4\xB8\xAD"},
        {"\xE2\x80\x94\r\n\xC2\xA0\r\n\xF0\x9F\x98\x80\r\n\xE4\xB8\xAD", false, true,
         "\xF0\x9F\x98\x80\r\n\xE4\xB8\xAD\r\n\xC2\xA0\r\n\xE2\x80\x94"},
        {"\xC3\xA9"
         "a\r\n\xE2\x80\x9C"
         "A\r\n\xE2\x80\x9C"
         "a",
         true, true,
         "\xE2\x80\x9C"
         "A\r\n\xE2\x80\x9C"
         "a\r\n\xC3\xA9"
         "a"},
        // Bytes that are not UTF-8 sort as they stand.
        {"\xFF\r\n\xE2\x82\xAC\r\n\x80", true, false, "\x80\r\n\xE2\x82\xAC\r\n\xFF"},
        // A NUL byte still makes a line longer than its start.
        {std::string_view("a\0\r\na", 5), true, false, std::string_view("a\r\na\0", 5)},
        // Long lines sharing their first bytes.
        {"abcdefghij2\r\nabcdefghij1\r\nabcdefgh", true, false,
         "abcdefgh\r\nabcdefghij1\r\nabcdefghij2"},
        // Folded: "_" (95) sorts after capitals only when case is folded.
        {"_\r\nb\r\nA", true, false, "A\r\n_\r\nb"},
        {"_\r\nb\r\nA", true, true, "A\r\nb\r\n_"},
        // Folded ties keep the selection sort's order, which is not the input order here:
        // the first pass moves "b" behind "B".
        {"b\r\nB\r\na", true, true, "a\r\nB\r\nb"},
        {"b\r\na\r\nB", true, true, "a\r\nb\r\nB"},
        {"abcdefghiJ\r\nABCDEFGHIj\r\nabcdefghi", true, true,
         "abcdefghi\r\nABCDEFGHIj\r\nabcdefghiJ"},
        // Descending with an empty line last: the line survives, so its break is added.
        {"\r\nb", false, false, "b\r\n\r\n"},
    };
    for (const auto& [text, ascending, fold_case, sorted] : cases) {
        EXPECT_EQ(Sort_Lines(std::string(text), ascending, fold_case), sorted)
            << testing::PrintToString(text) << " ascending " << ascending << " fold " << fold_case;
    }
}

// A line as the sort users rely on sees it: the Windows-1252 byte of every character, and those
// the code page lacks after all 256 bytes by code point. The random lines are valid UTF-8.
std::vector<std::uint32_t> code_page_ranks(const std::string& line) {
    std::vector<std::uint32_t> ranks;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t start = at;
        const auto character = read_utf8_character(line, at);
        const auto byte = utf8_to_windows_1252(std::string_view(line).substr(start, at - start));
        ranks.push_back(byte ? static_cast<unsigned char>(byte->front())
                             : 0x100 + static_cast<std::uint32_t>(character.value()));
    }
    return ranks;
}

// The sort users rely on, step by step, as the reference for the fast one: each line with the
// key it compares by, exchanged together.
struct KeyedLine {
    std::vector<std::uint32_t> key;
    std::string line;
};

int ordinal_compare(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

std::string ascii_upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return zd::ascii_upper(c); });
    return text;
}

std::vector<std::string> selection_sorted(const std::vector<std::string>& lines, bool ascending,
                                          bool fold_case) {
    std::vector<KeyedLine> keyed;
    for (const auto& line : lines) {
        keyed.push_back({code_page_ranks(fold_case ? ascii_upper(line) : line), line});
    }
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < keyed.size(); ++j) {
            const int order = ordinal_compare(keyed[best].key, keyed[j].key);
            if ((ascending && order > 0) || (!ascending && order < 0)) {
                best = j;
            }
        }
        std::swap(keyed[i], keyed[best]);
    }
    std::vector<std::string> sorted;
    for (auto& entry : keyed) {
        sorted.push_back(std::move(entry.line));
    }
    return sorted;
}

std::string joined(const std::vector<std::string>& lines, bool final_break) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 < lines.size() || final_break) {
            text += "\r\n";
        }
    }
    return text;
}

std::vector<std::string> random_lines(std::mt19937& random, std::size_t max_lines) {
    // Few, mostly case-twinned pieces, so that folded ties and shared starts are common.
    static const std::vector<std::string> pieces = {
        "a",
        "A",
        "b",
        "B",
        "z",
        "Z",
        "_",
        "1",
        " ",
        "\xC3\xA4",
        "\t",
        "\n",
        "abcdefgh",
        "ABCDEFGH",
        // The euro sign (80 in Windows-1252), a character the code page lacks, and one
        // beyond U+FFFF.
        "\xE2\x82\xAC",
        "\xE4\xB8\xAD",
        "\xF0\x9F\x98\x80",
    };
    std::uniform_int_distribution<std::size_t> line_count(0, max_lines);
    std::uniform_int_distribution<std::size_t> piece_count(0, 4);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::vector<std::string> lines(line_count(random));
    for (auto& line : lines) {
        for (std::size_t n = piece_count(random); n > 0; --n) {
            line += pieces[piece(random)];
        }
    }
    return lines;
}

TEST(SortLines, SameResultAsTheSelectionSort) {
    std::mt19937 random(20240611);
    std::bernoulli_distribution coin;
    for (int trial = 0; trial < 3000; ++trial) {
        const auto lines = random_lines(random, trial % 100 == 0 ? 400 : 25);
        // Only a text that ends in an empty line must end with a break.
        const bool input_break = coin(random) || (!lines.empty() && lines.back().empty());
        const std::string text = joined(lines, input_break);
        for (const bool ascending : {true, false}) {
            for (const bool fold_case : {false, true}) {
                const auto expected_lines = selection_sorted(lines, ascending, fold_case);
                const bool output_break =
                    input_break || (!expected_lines.empty() && expected_lines.back().empty());
                ASSERT_EQ(Sort_Lines(text, ascending, fold_case),
                          joined(expected_lines, output_break))
                    << "trial " << trial << " ascending " << ascending << " fold " << fold_case
                    << " text " << testing::PrintToString(text);
            }
        }
    }
}

}  // namespace
}  // namespace zd

// The sorted text holds the same lines as the input, in order; a text rewritten into the
// code page's order comes back unchanged.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ascii_case.h"
#include "core/line_sort.h"
#include "core/text_lines.h"
#include "core/windows_order.h"

namespace {

// What a line compares by: a valid UTF-8 text compares in Windows-1252 order, any other by
// its own bytes.
std::string key_of(std::string_view line, bool fold_case, bool code_page_order) {
    // Case folding comes before the reorder and covers only ASCII letters, so the key matches the
    // order that Sort_Lines is expected to produce.
    std::string key(line);
    if (fold_case) {
        std::ranges::transform(key, key.begin(), [](char c) { return zd::ascii_upper(c); });
    }
    if (code_page_order) {
        zd::to_windows_order(key);
    }
    return key;
}

// Compares the bytes as unsigned values, so bytes from 0x80 upward sort after ASCII whatever the
// signedness of char.
bool ordinal_less(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    // Splits the text at CR LF with the same helper for the input and the sorted output, so that
    // the two line lists are comparable.
    zd::for_each_crlf_line(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const bool ascending = input.ConsumeBool();
    const bool fold_case = input.ConsumeBool();
    const std::string text = input.ConsumeRemainingBytesAsString();

    std::string ranked = text;
    // The flag records whether the text took the code page order. When it did, the order must be
    // reversible, so converting back has to give the input.
    const bool code_page_order = zd::to_windows_order(ranked);
    if (code_page_order) {
        zd::from_windows_order(ranked);
        if (ranked != text) {
            std::abort();
        }
    }
    // Sorting both lists plainly compares them as multisets: no line may be lost, added or
    // duplicated.
    const std::vector<std::string> sorted = lines_of(zd::Sort_Lines(text, ascending, fold_case));
    std::vector<std::string> before = lines_of(text);
    std::vector<std::string> after = sorted;
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    if (before != after) {
        std::abort();
    }
    // Each neighbouring pair must be in the requested direction by key, and equal keys may appear
    // in either order.
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const std::string previous = key_of(sorted[i - 1], fold_case, code_page_order);
        const std::string current = key_of(sorted[i], fold_case, code_page_order);
        if (ascending ? ordinal_less(current, previous) : ordinal_less(previous, current)) {
            std::abort();
        }
    }
    return 0;
}

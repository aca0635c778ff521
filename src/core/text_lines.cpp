/*
 * Collects the CR LF lines into views and tests for a trailing break. The views point into `text`,
 * so it must outlive the vector.
 */
#include "core/text_lines.h"

namespace zd {

std::vector<std::string_view> split_crlf_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for_each_crlf_line(text, [&lines](std::string_view line) { lines.push_back(line); });
    return lines;
}

bool ends_with_line_break(std::string_view text) {
    return text.ends_with(kLineBreak);
}

}  // namespace zd

#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace zd {

inline constexpr std::string_view kLineBreak = "\r\n";

// The work buffer's view of a text as lines: split at CR LF; a final CR LF starts no extra
// empty line, and the empty text has no lines. A lone CR or LF is a character of its line.
template <typename Visit>
void for_each_crlf_line(std::string_view text, Visit&& visit) {
    const char* const end = text.data() + text.size();
    const char* line = text.data();
    const char* search = line;
    while (search < end) {
        const auto* carriage_return = static_cast<const char*>(
            std::memchr(search, '\r', static_cast<std::size_t>(end - search)));
        if (carriage_return == nullptr) {
            break;
        }
        if (carriage_return + 1 < end && carriage_return[1] == '\n') {
            visit(std::string_view(line, static_cast<std::size_t>(carriage_return - line)));
            line = carriage_return + 2;
        }
        search = carriage_return + 1;
    }
    if (line < end) {
        visit(std::string_view(line, static_cast<std::size_t>(end - line)));
    }
}

std::vector<std::string_view> split_crlf_lines(std::string_view text);

bool ends_with_line_break(std::string_view text);

}  // namespace zd

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zd {

// The line break a consumer of the program's text expects.
enum class LineBreakStyle {
    CrLf,  // the program's own text, its files and the Windows clipboard
    Lf,    // text widgets and the clipboard of other systems
};

// The text with every CR LF, lone CR and lone LF turned into one line break of `style`.
std::string convert_line_breaks(std::string_view text, LineBreakStyle style);

// The size of that text, and the same conversion written to `out`, which has room for exactly
// that many bytes and does not overlap `text`: a caller's own buffer (a Qt one) takes the text
// without a copy between.
std::size_t converted_size(std::string_view text, LineBreakStyle style);
void convert_line_breaks_into(std::string_view text, LineBreakStyle style, char* out);

// The same conversion on a text of one's own, without a second copy of it where none is
// needed: LF breaks only shorten the text, and a text whose breaks are all CR LF already
// stays as it is.
void convert_line_breaks_in_place(std::string& text, LineBreakStyle style);

}  // namespace zd

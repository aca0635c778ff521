#pragma once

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

}  // namespace zd

#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace zd::bench {

// The line-break conversions of the clipboard adapter on Linux, at the edges of the text
// tool: any CR LF, lone CR or lone LF read becomes CR LF, and every CR LF written becomes LF.
bool read_with_crlf_breaks(std::FILE* in, std::string& text);
bool write_with_lf_breaks(std::string_view text, std::FILE* out);

}  // namespace zd::bench

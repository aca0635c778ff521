#pragma once

#include <string>

namespace zd {

// Lines sort by the bytes their characters have in Windows-1252, the code page the text was
// always kept in; inside the program the text is UTF-8, whose byte order differs for the
// characters of bytes 80 to 9F (curly quotes, dashes, the euro sign). These rewrite a text so
// that its plain byte order is that order, characters the code page lacks coming after all
// of its own by code point, and back. ASCII bytes stay as they are, so line breaks and the
// folding of ASCII letters work on the rewritten text unchanged.

// Rewrites a valid UTF-8 text that holds any character outside ASCII; true when it did.
// Anything else is left as it is and sorts by its own bytes.
bool to_windows_order(std::string& text);

// Gives back the text to_windows_order rewrote.
void from_windows_order(std::string& text);

}  // namespace zd

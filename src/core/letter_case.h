#pragma once

#include <string>
#include <string_view>

namespace zd {

// Case changes touch the ASCII letters "a" to "z" and "A" to "Z" only; every other byte,
// letters outside ASCII and line breaks included, stays as it is.
std::string Upper_Case_Lines(std::string text);
std::string Lower_Case_Lines(std::string text);

// Every line (split as the work buffer splits it) through Title_Case_Line.
std::string Title_Case_Lines(std::string text);

// The line in small letters, except its first character and every character after a space,
// "-", "\" or "_", which become capitals. Tabs, full stops, apostrophes and slashes start no
// word.
std::string Title_Case_Line(std::string_view line);

}  // namespace zd

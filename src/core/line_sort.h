#pragma once

#include <string>
#include <string_view>

namespace zd {

// The lines of `text` sorted: ordinal by the unsigned Windows-1252 byte of each character
// (characters the code page lacks after all others, by code point; a text that is not valid
// UTF-8 by its own bytes), a line that is the start of another before it (so an empty line
// is smallest, digits come before capitals and capitals before small letters), ascending
// or descending. With `fold_case` ASCII letters compare as capitals, and lines that then
// compare equal but differ keep the order a selection sort gives them: for each position
// in turn, the first smallest (largest when descending) of the remaining lines is exchanged
// with the line standing at that position.
// The result ends with a line break exactly when `text` did, except that a final empty
// line keeps its break so that no line is lost. The text's own storage holds the result, so
// the sort needs little memory beyond it (a text beyond ASCII needs one copy more).
std::string Sort_Lines(std::string text, bool ascending, bool fold_case);

}  // namespace zd

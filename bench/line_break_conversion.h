#pragma once

#include <cstddef>
#include <string_view>

namespace zd::bench {

// Room a caller leaves after the end of an output buffer: conversions write whole blocks.
inline constexpr std::size_t kConversionSlack = 32;

// Turns every lone CR and lone LF into CR LF, one chunk after another. A CR at the end of a
// chunk is remembered, so that the LF completing it at the start of the next is not doubled.
class CrLfExpander {
  public:
    // `out` has room for twice the bytes plus kConversionSlack; returns the end written.
    char* convert(std::string_view bytes, char* out);

  private:
    char* convert_byte(char c, char* out);
    char* convert_bytes(std::string_view bytes, char* out);

    bool after_cr_ = false;
};

// Copies `text` from `position` into `out`, dropping the CR of every CR LF, until the text
// ends or `out` reaches `full`; `out` has room for kConversionSlack beyond `full`. Returns
// the end written and advances `position`.
char* drop_crlf_carriage_returns(std::string_view text, std::size_t& position, char* out,
                                 const char* full);

}  // namespace zd::bench

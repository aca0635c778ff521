/*
 * Converts between the raw text after "=" and the value a caller sees. Reads strip blanks and one
 * pair of matching quotes; writes flatten line breaks and add quotes wherever a read would
 * otherwise change the value. parse_ini_integer reads decimal, or hexadecimal after "0x", into a
 * 32-bit signed value and rejects anything that does not fit.
 */
#include "core/ini_value.h"

#include <limits>

namespace zd {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

bool is_quote(char c) {
    return c == '"' || c == '\'';
}

// Single and double quotes both count, but the two ends must be the same character, and a single
// quote character alone is not a quoted value.
bool is_quoted(std::string_view value) {
    return value.size() >= 2 && is_quote(value.front()) && value.front() == value.back();
}

int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<std::int32_t> parse_hexadecimal(std::string_view digits) {
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = hex_digit_value(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint64_t>(digit);
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            return std::nullopt;
        }
    }
    // Up to 0xFFFFFFFF is accepted and read as a signed value: "0xFFFFFFFF" gives -1 and
    // "0x80000000" gives the most negative value.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> parse_decimal(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // The magnitude of the most negative value, one more than the largest positive one.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        // Stopping as soon as the limit is passed keeps a long digit string from overflowing the
        // 64-bit sum.
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Only a positive 2147483648 is caught here; "-2147483648" passes and "+5" reads as 5.
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::string_view ini_value_as_read(std::string_view text_after_equals) {
    auto value = text_after_equals;
    while (!value.empty() && is_blank(value.front())) {
        value.remove_prefix(1);
    }
    while (!value.empty() && is_blank(value.back())) {
        value.remove_suffix(1);
    }
    if (is_quoted(value)) {
        // Quotes come off after trimming, so blanks inside them are kept, and only the outer pair
        // is removed.
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

std::string ini_value_for_writing(std::string_view value) {
    std::string line;
    line.reserve(value.size() + 2);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\r' || value[i] == '\n') {
            line += ' ';
            if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += value[i];
        }
    }
    // A value with a blank at either end, or one that already looks quoted, gets one more pair of
    // quotes. A read strips exactly that pair: " a " is written with quotes and reads back as " a
    // ".
    if (!line.empty() && (is_blank(line.front()) || is_blank(line.back()) || is_quoted(line))) {
        return '"' + line + '"';
    }
    return line;
}

std::optional<std::int32_t> parse_ini_integer(std::string_view text) {
    // "0x" needs at least one digit after it. "0x" alone falls through to decimal and fails, and
    // so does "-0x10".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        return parse_hexadecimal(text.substr(2));
    }
    return parse_decimal(text);
}

}  // namespace zd

#pragma once

#include <string>
#include <string_view>

namespace zd::testing {

enum class ByteOrder { Little, Big };

// The bytes of UTF-16 code units in `order`, with no mark; a unit may be a lone surrogate.
inline std::string utf16_units(const std::u16string& units, ByteOrder order) {
    std::string bytes;
    for (const char16_t unit : units) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes.push_back(order == ByteOrder::Big ? high : low);
        bytes.push_back(order == ByteOrder::Big ? low : high);
    }
    return bytes;
}

// A file as Notepad saves "Unicode": the mark of `order`, then the text.
inline std::string utf16_file(const std::u16string& text, ByteOrder order = ByteOrder::Little) {
    return (order == ByteOrder::Big ? std::string("\xFE\xFF") : std::string("\xFF\xFE")) +
           utf16_units(text, order);
}

}  // namespace zd::testing

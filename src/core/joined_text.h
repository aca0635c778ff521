#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace zd {

// Texts joined by the compiler, so a text built from the version (a window title, a caption)
// stays a constant and the version is still written in one place only.
template <const std::string_view&... Parts>
struct JoinedText {
    static constexpr std::size_t kSize = (Parts.size() + ...);
    static constexpr std::array<char, kSize> kCharacters = [] {
        std::array<char, kSize> joined{};
        auto next = joined.begin();
        ((next = std::copy(Parts.begin(), Parts.end(), next)), ...);
        return joined;
    }();
    static constexpr std::string_view kText{kCharacters.data(), kSize};
};

}  // namespace zd

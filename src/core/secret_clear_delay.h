#pragma once

#include <cstdint>

namespace zd {

// How long a secret copy stays on the clipboard before the program takes it off again; no
// time at all means it stays until something replaces it.
struct SecretClearDelay {
    std::int32_t seconds = 30;
    bool never() const { return seconds == 0; }
    bool operator==(const SecretClearDelay&) const = default;
};

inline constexpr SecretClearDelay kDefaultSecretClearDelay{30};
inline constexpr SecretClearDelay kNeverClearSecretCopies{0};
// A day: beyond it a timer is of no use against a clipboard history.
inline constexpr std::int32_t kLongestSecretClearSeconds = 24 * 60 * 60;

// The stored number of seconds; the default for a negative or unusably long one, which only
// a hand-edited file holds.
SecretClearDelay secret_clear_delay_from_stored(std::int32_t seconds);

}  // namespace zd

/*
 * Turns a stored count of seconds into a delay, and gives the default for any count outside 0 to a
 * day.
 */
#include "core/secret_clear_delay.h"

namespace zd {

SecretClearDelay secret_clear_delay_from_stored(std::int32_t seconds) {
    if (seconds < 0 || seconds > kLongestSecretClearSeconds) {
        return kDefaultSecretClearDelay;
    }
    return SecretClearDelay{seconds};
}

}  // namespace zd

/*
 * Checks how a stored number of seconds becomes a clear delay. 0 means never clear, 1 through
 * kLongestSecretClearSeconds are taken as stored, and a value above that range or below zero gives
 * the default delay.
 */
#include "core/secret_clear_delay.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zd {
namespace {

struct StoredCase {
    std::int32_t stored;
    SecretClearDelay delay;
};

TEST(SecretClearDelay, AStoredDelayIsTakenWithinADayElseTheDefault) {
    const StoredCase cases[] = {
        {15, {15}},
        {0, kNeverClearSecretCopies},
        {1, {1}},
        {kLongestSecretClearSeconds, {kLongestSecretClearSeconds}},
        {kLongestSecretClearSeconds + 1, kDefaultSecretClearDelay},
        {-1, kDefaultSecretClearDelay},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(secret_clear_delay_from_stored(c.stored), c.delay) << c.stored;
    }
    EXPECT_TRUE(kNeverClearSecretCopies.never());
    EXPECT_FALSE(kDefaultSecretClearDelay.never());
}

}  // namespace
}  // namespace zd

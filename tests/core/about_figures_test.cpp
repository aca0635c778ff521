/*
 * Tests the free-memory percentage text and the random quotation index of the about box. Each
 * percentage case puts one memory status into a fake system and expects one whole-percent string
 * or "unknown", from a single memory query; the quotation tests use fixed-seed engines so their
 * picks repeat from run to run.
 */
#include "core/about_figures.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "fake_system_info.h"

namespace zd {
namespace {

constexpr std::uint64_t kKilobyte = 1024;

struct PercentCase {
    const char* name;
    MemoryStatus status;
    const char* expected;
};

// Failure messages then show a case by its name instead of its raw bytes.
void PrintTo(const PercentCase& figures, std::ostream* out) {
    *out << figures.name;
}

class FreeMemoryPercentTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(FreeMemoryPercentTest, FormatsWholePercent) {
    testing::FakeSystemInfo info;
    info.memory = GetParam().status;
    // Physical and page-file figures are summed: in RoundsDown 400 + 174 = 574 KB are free of 600
    // + 400 = 1000 KB, 57.4%, shown as 57%; HalfGoesUp has 640 of 1024 KB, 62.5%, shown as 63%;
    // SixteenGigabytes has 4 + 2 of 16 + 2 GB free, 33.3%, shown as 33%.
    EXPECT_EQ(Free_Memory_Percent_Text(info), GetParam().expected);
    // One call must read the status exactly once.
    EXPECT_EQ(info.memory_queries, 1);
}

// Totals of 1000 KB make the available kilobytes the percentage times ten.
INSTANTIATE_TEST_SUITE_P(
    Figures, FreeMemoryPercentTest,
    ::testing::Values(
        PercentCase{"RoundsDown",
                    {600 * kKilobyte, 400 * kKilobyte, 400 * kKilobyte, 174 * kKilobyte},
                    "57%"},
        PercentCase{"RoundsUp", {1000 * kKilobyte, 576 * kKilobyte, 0, 0}, "58%"},
        PercentCase{"HalfGoesUp", {1024 * kKilobyte, 640 * kKilobyte, 0, 0}, "63%"},
        PercentCase{"AllFree", {1000 * kKilobyte, 1000 * kKilobyte, 0, 0}, "100%"},
        PercentCase{"NoneFree", {1000 * kKilobyte, 0, 24 * kKilobyte, 0}, "0%"},
        // Physical memory counts in whole kilobytes: 1023 bytes free there count as none.
        PercentCase{"PhysicalTruncatedToKilobytes", {2 * kKilobyte, 1023, 0, 0}, "0%"},
        // The page file counts its fractions: 512 bytes of 1 KB is half.
        PercentCase{"PageFileKeepsFractions", {0, 0, kKilobyte, 512}, "50%"},
        PercentCase{
            "ImpossibleSurplusIsCapped", {1000 * kKilobyte, 2000 * kKilobyte, 0, 0}, "100%"},
        PercentCase{"NoMemoryAtAll", {0, 0, 0, 0}, "unknown"},
        PercentCase{"BelowOneKilobyteOfPhysicalMemory", {1000, 1000, 0, 0}, "unknown"},
        PercentCase{
            "SixteenGigabytes", {16ULL << 30, (16ULL << 30) / 4, 2ULL << 30, 2ULL << 30}, "33%"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(FreeMemoryPercentTextTest, NoStatusFromTheSystemShowsUnknown) {
    // The fake is used untouched, standing for a system that reports no memory status.
    testing::FakeSystemInfo info;
    EXPECT_EQ(Free_Memory_Percent_Text(info), "unknown");
}

TEST(RandomQuotationIndexTest, StaysInRangeAndReachesEveryQuotation) {
    // A fixed seed makes the 400 picks the same on every run, and 400 picks among 4 are enough to
    // reach each index.
    std::mt19937 engine(12345);
    std::set<std::size_t> seen;
    for (int pick = 0; pick < 400; ++pick) {
        const auto index = random_quotation_index(4, engine);
        ASSERT_TRUE(index.has_value());
        ASSERT_LT(*index, 4U);
        seen.insert(*index);
    }
    EXPECT_EQ(seen.size(), 4U);
}

TEST(RandomQuotationIndexTest, OneQuotationAlwaysGivesItAndNoneGivesNothing) {
    std::mt19937 engine(7);
    EXPECT_EQ(random_quotation_index(1, engine), std::optional<std::size_t>(0));
    // Zero quotations give no index at all rather than an index out of range.
    EXPECT_EQ(random_quotation_index(0, engine), std::nullopt);
}

}  // namespace
}  // namespace zd

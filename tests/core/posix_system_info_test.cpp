/*
 * Checks that meminfo text is turned into byte counts, and that the running system reports
 * plausible memory figures and the path of this test binary. The parser tests feed literal text.
 * The last test reads the live system, so it checks bounds and relations rather than exact
 * numbers.
 */
#include <gtest/gtest.h>

#include "platform/platform_system_info.h"
#include "platform/posix/meminfo.h"

namespace zd {
namespace {

TEST(MeminfoTest, FiguresAreTakenInBytes) {
    const auto status = parse_meminfo(
        "MemTotal:       16000000 kB\n"
        "MemFree:         1000000 kB\n"
        "MemAvailable:    8000000 kB\n"
        "Buffers:          200000 kB\n"
        "SwapTotal:       2000000 kB\n"
        "SwapFree:        1500000 kB\n"
        "HugePages_Total:       0\n");
    ASSERT_TRUE(status);
    // Figures are read in kB and multiplied by 1024, so MemTotal 16000000 kB gives 16384000000
    // bytes. Available memory comes from MemAvailable, not MemFree.
    EXPECT_EQ(status->total_physical, 16000000ULL * 1024);
    EXPECT_EQ(status->available_physical, 8000000ULL * 1024);
    EXPECT_EQ(status->total_page_file, 2000000ULL * 1024);
    EXPECT_EQ(status->available_page_file, 1500000ULL * 1024);
}

TEST(MeminfoTest, OlderKernelsWithoutMemAvailableAndSystemsWithoutSwap) {
    const auto status = parse_meminfo("MemTotal: 4096 kB\nMemFree: 1024 kB\n");
    ASSERT_TRUE(status);
    // Without MemAvailable, the available figure is MemFree, here 1024 kB. Missing swap lines give
    // zero instead of failing the parse.
    EXPECT_EQ(status->available_physical, 1024ULL * 1024);
    EXPECT_EQ(status->total_page_file, 0U);
    EXPECT_EQ(status->available_page_file, 0U);
}

TEST(MeminfoTest, TextWithoutTotalGivesNothing) {
    EXPECT_EQ(parse_meminfo(""), std::nullopt);
    EXPECT_EQ(parse_meminfo("MemFree: 1024 kB\n"), std::nullopt);
    // A missing MemTotal, or one that is not a number, makes the whole parse fail even when other
    // lines are present.
    EXPECT_EQ(parse_meminfo("MemTotal: lots\n"), std::nullopt);
}

TEST(PlatformSystemInfoTest, RunningSystemTellsMemoryAndThisExecutable) {
    PlatformSystemInfo info;
    const auto memory = info.memory_status();
    ASSERT_TRUE(memory);
    EXPECT_GT(memory->total_physical, 0U);
    EXPECT_LE(memory->available_physical, memory->total_physical);
    EXPECT_LE(memory->available_page_file, memory->total_page_file);

    const auto executable = info.executable_path();
    EXPECT_TRUE(executable.is_absolute());
    // This holds only while the test binary is built under the name posix_system_info_test.
    EXPECT_EQ(executable.filename(), "posix_system_info_test");
    EXPECT_TRUE(std::filesystem::is_regular_file(executable));
}

}  // namespace
}  // namespace zd

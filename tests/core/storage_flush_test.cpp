/*
 * Tests flush_file_to_storage on its own and as the hook that write_file_atomically calls once
 * use_storage_flush installs it.
 */
#include "platform/storage_flush.h"

#include <gtest/gtest.h>

#include "core/atomic_file.h"
#include "temp_dir.h"

namespace zd {
namespace {

using zd::testing::TempDir;

TEST(StorageFlush, FlushesAWrittenFileAndRefusesAMissingOne) {
    const TempDir dir;
    dir.write("KQ1.mem", "text");
    EXPECT_TRUE(flush_file_to_storage(dir / "KQ1.mem"));
    EXPECT_EQ(dir.read("KQ1.mem"), "text");
    // A path with no file behind it makes the flush report failure.
    EXPECT_FALSE(flush_file_to_storage(dir / "KQ2.mem"));
}

TEST(StorageFlush, AtomicWritesGoThroughIt) {
    const TempDir dir;
    use_storage_flush(flush_file_to_storage);
    const bool written = write_file_atomically(dir / "plet.ini", "[plet]\r\n");
    // The hook is cleared right after the write, so other tests run without it.
    use_storage_flush(nullptr);
    EXPECT_TRUE(written);
    EXPECT_EQ(dir.read("plet.ini"), "[plet]\r\n");
}

}  // namespace
}  // namespace zd

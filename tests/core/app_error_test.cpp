/*
 * Tests how errors turn into message-box text: the full stop added by error_box_text, the fixed
 * wording of file and number messages, and with_memory_for, which turns a std::bad_alloc thrown by
 * a task into an AppError naming that task.
 */
#include "core/app_error.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace zd {
namespace {

struct BoxTextCase {
    std::string_view message;
    std::string_view box_text;
};

TEST(AppError, ErrorBoxAddsAFullStopAfterCharactersAboveIt) {
    // The last byte decides, compared unsigned: above '.' (0x2E), as '/', '1', '?', a letter or a
    // trailing UTF-8 byte are, a full stop is added; '.', '-', ')', '!' and empty text stay as
    // they are.
    const std::vector<BoxTextCase> cases = {
        {"x", "x."},
        {"1", "1."},
        {"?", "?."},
        {".", "."},
        {"!", "!"},
        {")", ")"},
        {"", ""},
        {"Cannot open file /tmp/KQ7.mem", "Cannot open file /tmp/KQ7.mem."},
        {"'-' is not a valid integer value", "'-' is not a valid integer value."},
        {"Done.", "Done."},
        {"Out of range (1 to 50)", "Out of range (1 to 50)"},
        {"/", "/."},
        {"-", "-"},
        {"caf\u00E9", "caf\u00E9."},
    };
    for (const auto& [message, box_text] : cases) {
        EXPECT_EQ(error_box_text(message), box_text) << message;
    }
}

TEST(AppError, SystemMessageTexts) {
    EXPECT_EQ(cannot_create_file_message("/d/KQ1.mem"), "Cannot create file /d/KQ1.mem");
    EXPECT_EQ(cannot_open_file_message("/d/KQ1.mem"), "Cannot open file /d/KQ1.mem");
    EXPECT_EQ(unable_to_write_message("/d/plet.ini"), "Unable to write to /d/plet.ini");
    EXPECT_EQ(not_a_valid_integer_message("-"), "'-' is not a valid integer value");
}

TEST(AppError, RunningOutOfMemoryInATaskBecomesAnErrorNamingTheTask) {
    try {
        with_memory_for("copy this text", []() -> int { throw std::bad_alloc(); });
        FAIL() << "no error";
    } catch (const AppError& error) {
        // The box reads "Not enough memory to " plus the task name, with the full stop that
        // error_box_text adds.
        EXPECT_EQ(error_box_text(error.what()), "Not enough memory to copy this text.");
    }
    // Results and every other error pass through as they are.
    EXPECT_EQ(with_memory_for("count", [] { return 42; }), 42);
    // Only allocation failure is rewrapped; an AppError or std::length_error leaves the task
    // untouched.
    EXPECT_THROW(with_memory_for("read", [] { throw AppError("Cannot open file x"); }), AppError);
    EXPECT_THROW(with_memory_for("read", [] { throw std::length_error("too long"); }),
                 std::length_error);
}

}  // namespace
}  // namespace zd

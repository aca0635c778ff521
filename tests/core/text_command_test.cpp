/*
 * Checks text_command_result, which takes a command and the clipboard text and returns the text to
 * put back, or nullopt when nothing should be put back. One table drives most of the checks: each
 * case pairs a command with its input and the exact expected output, line breaks included.
 * Separate tests cover input that is absent or empty, input that is blank but not empty, and the
 * size limit at which text_command_is_long says a text is long work.
 */
#include "core/text_command.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zd {
namespace {

// Both texts are optional, so one table can hold inputs that are missing as well as the expected
// "nothing"; name is written into the failure message so a failing row can be found.
struct CommandCase {
    const char* name;
    TextCommand command;
    std::optional<std::string> clipboard;
    std::optional<std::string> result;
};

std::string repeated(char c, std::size_t count) {
    return std::string(count, c);
}

TEST(TextCommand, WhatEachCommandPutsOnTheClipboard) {
    // 64 'a', a space at index 64, then five letters: 70 characters in all. The wrap breaks after
    // that last space, keeping the space at the end of the first line and moving "bcdef" to the
    // next.
    const std::string seventy_with_late_space = repeated('a', 64) + " bcdef";
    // Sort compares bytes, not numbers or case-folded text: "" < "10" < "9" < "B" < "a" < "b".
    // Wrapping ends every line with CRLF, the last one too: 150 'x' becomes lines of 70, 70 and
    // 10. The case changes here leave non-ASCII letters as they are. Title case starts a word
    // after a space, '_', '-' or a line break, but not after a tab ("\tJUMPS" becomes "\tjumps").
    const std::vector<CommandCase> cases = {
        {"sort", TextCommand::Sort, "b\r\nB\r\n\r\na\r\n10\r\n9", "\r\n10\r\n9\r\nB\r\na\r\nb"},
        {"sort keeps a final break", TextCommand::Sort, "b\r\na\r\n", "a\r\nb\r\n"},
        {"sort of one line", TextCommand::Sort, "only", "only"},
        {"wrap of a long word", TextCommand::WordWrap, repeated('x', 150),
         repeated('x', 70) + "\r\n" + repeated('x', 70) + "\r\n" + repeated('x', 10) + "\r\n"},
        {"wrap of 69 characters", TextCommand::WordWrap, repeated('y', 69),
         repeated('y', 69) + "\r\n"},
        {"wrap of 70 characters at the last space", TextCommand::WordWrap, seventy_with_late_space,
         repeated('a', 64) + " \r\nbcdef\r\n"},
        {"prefixed wrap still at 70", TextCommand::WordWrapAndPrefix, repeated('x', 150),
         ">" + repeated('x', 70) + "\r\n>" + repeated('x', 70) + "\r\n>" + repeated('x', 10) +
             "\r\n"},
        {"prefix on blank lines", TextCommand::WordWrapAndPrefix, "one\r\n\r\n\r\ntwo",
         ">one\r\n>\r\n>\r\n>two\r\n"},
        {"prefix on a lone break", TextCommand::WordWrapAndPrefix, "\r\n", ">\r\n"},
        {"upper case", TextCommand::UpperCase,
         "gr\xC3\xBC\xC3\x9F"
         "e\r\nx",
         "GR\xC3\xBC\xC3\x9F"
         "E\r\nX"},
        {"lower case", TextCommand::LowerCase,
         "\xC3\x84"
         "BC",
         "\xC3\x84"
         "bc"},
        {"title case", TextCommand::TitleCase, "THE QUICK_BROWN-FOX\tJUMPS\r\nsecond LINE",
         "The Quick_Brown-Fox\tjumps\r\nSecond Line"},
    };
    for (const CommandCase& c : cases) {
        EXPECT_EQ(text_command_result(c.command, c.clipboard), c.result) << c.name;
    }
}

// Every command gives nullopt both for no clipboard text and for an empty string.
TEST(TextCommand, NoTextOrEmptyTextPutsNothingOnTheClipboard) {
    for (const TextCommand command :
         {TextCommand::Sort, TextCommand::WordWrap, TextCommand::WordWrapAndPrefix,
          TextCommand::UpperCase, TextCommand::LowerCase, TextCommand::TitleCase}) {
        EXPECT_EQ(text_command_result(command, std::nullopt), std::nullopt);
        EXPECT_EQ(text_command_result(command, std::string()), std::nullopt);
    }
}

// Text made only of spaces or breaks is not treated as empty: each command still returns it.
TEST(TextCommand, ABlankTextIsStillText) {
    EXPECT_EQ(text_command_result(TextCommand::Sort, std::string("\r\n")),
              std::optional<std::string>("\r\n"));
    EXPECT_EQ(text_command_result(TextCommand::UpperCase, std::string(" ")),
              std::optional<std::string>(" "));
    EXPECT_EQ(text_command_result(TextCommand::WordWrap, std::string("\r\n")),
              std::optional<std::string>("\r\n"));
}

// The limit lies above 64 KiB and at or below 16 MiB, and zero is never long.
TEST(TextCommand, OnlyLargeTextsAreLongWork) {
    EXPECT_FALSE(text_command_is_long(0));
    EXPECT_FALSE(text_command_is_long(64 * 1024));
    EXPECT_TRUE(text_command_is_long(16 * 1024 * 1024));
}

}  // namespace
}  // namespace zd

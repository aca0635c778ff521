#include "core/text_command.h"

#include <utility>

#include "core/letter_case.h"
#include "core/line_sort.h"
#include "core/word_wrap.h"

namespace zd {
namespace {

constexpr int kWrapWidth = 70;
// The prefix takes one of the width's characters, so the text is still wrapped at 70.
constexpr int kPrefixedWrapWidth = 71;
constexpr std::string_view kWrapPrefix = ">";
// From about this size on the user notices the time a transform takes.
constexpr std::size_t kLongTextBytes = std::size_t{1} << 20U;

}  // namespace

std::string transform_text(TextCommand command, std::string text) {
    switch (command) {
        case TextCommand::Sort:
            return Sort_Lines(std::move(text), true, false);
        case TextCommand::WordWrap:
            return Word_Wrap_Lines(text, kWrapWidth, "");
        case TextCommand::WordWrapAndPrefix:
            return Word_Wrap_Lines(text, kPrefixedWrapWidth, kWrapPrefix);
        case TextCommand::UpperCase:
            return Upper_Case_Lines(std::move(text));
        case TextCommand::LowerCase:
            return Lower_Case_Lines(std::move(text));
        case TextCommand::TitleCase:
            return Title_Case_Lines(std::move(text));
    }
    return text;
}

std::optional<std::string> text_command_result(TextCommand command,
                                               std::optional<std::string> clipboard_text) {
    if (!clipboard_text) {
        return std::nullopt;
    }
    std::string result = transform_text(command, std::move(*clipboard_text));
    if (result.empty()) {
        return std::nullopt;
    }
    return result;
}

bool text_command_is_long(std::size_t text_bytes) {
    return text_bytes >= kLongTextBytes;
}

}  // namespace zd

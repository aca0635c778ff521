// The number helpers fail only with the documented conversion error, and Replace_All_Text
// agrees with replacing the first occurrence again and again from the start.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/app_error.h"
#include "core/text_helpers.h"

namespace {

void expect_number_or_conversion_error(auto&& convert) {
    try {
        (void)convert();
    } catch (const zd::AppError& error) {
        if (std::string_view(error.what()).find("is not a valid integer value") ==
            std::string_view::npos) {
            std::abort();
        }
    }
}

// The rule as stated: replace the first occurrence, search again from the start. Gives up
// (nothing) after `budget` replacements.
std::optional<std::string> replace_from_the_start(std::string text, std::string_view find,
                                                  std::string_view replacement, int budget) {
    for (std::size_t at = text.find(find); at != std::string::npos; at = text.find(find)) {
        if (budget-- == 0) {
            return std::nullopt;
        }
        text.replace(at, find.size(), replacement);
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string find = input.ConsumeRandomLengthString(6);
    const std::string replacement = input.ConsumeRandomLengthString(6);
    const std::string separator = input.ConsumeRandomLengthString(3);
    const int field = input.ConsumeIntegralInRange(-2, 8);
    const std::string text = input.ConsumeRemainingBytesAsString();

    expect_number_or_conversion_error([&] { return zd::Number_From_Text(text); });
    expect_number_or_conversion_error(
        [&] { return zd::Number_From_Field(text, separator, field); });

    const std::string replaced = zd::Replace_All_Text(text, find, replacement);
    if (find.empty() || text.empty()) {
        if (replaced != text) {
            std::abort();
        }
    } else if (replacement.find(find) == std::string::npos &&
               find.find_first_of("\x01\x02\x03\x04\x05") == std::string::npos &&
               text.size() <= 256) {
        const auto expected = replace_from_the_start(text, find, replacement, 2000);
        if (expected && *expected != replaced) {
            std::abort();
        }
    }
    return 0;
}

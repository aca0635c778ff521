/*
 * Prepares texts for the button set-up dialog: the caption a confirmed set-up gives, the text a
 * slot's definition file opens with, the size above which a text is shown but not edited, and the
 * part of such a text that is shown.
 */
#include "core/button_setup.h"

#include <system_error>

#include "core/app_error.h"
#include "core/button_store.h"
#include "core/file_helpers.h"

namespace zd {

std::string caption_after_setup(std::string_view typed_name, std::string_view text) {
    if (!typed_name.empty()) {
        return std::string(typed_name);
    }
    // Example: a typed name "" with the text "abc" gives "<No Name>"; both empty give "".
    return text.empty() ? std::string() : std::string(kNoNameCaption);
}

SetupText read_definition_for_setup(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // A missing file falls through, and read_definition reads it as the empty text.
    if (std::filesystem::is_directory(status) || std::filesystem::is_other(status)) {
        return {{}, cannot_open_file_message(display_path(file))};
    }
    return {read_definition(file), std::nullopt};
}

bool too_large_to_edit(std::size_t text_bytes) {
    return text_bytes > kLargestEditableText;
}

std::string_view beginning_of_text(std::string_view text) {
    constexpr std::size_t kShownBytes = std::size_t{64} * 1024;
    if (text.size() <= kShownBytes) {
        return text;
    }
    // Searching from kShownBytes - 2 keeps the whole CR LF inside the first 64 KB, and the break
    // itself is left out. A break at 0 would leave nothing, so it is passed over.
    const std::size_t last_break = text.rfind("\r\n", kShownBytes - 2);
    if (last_break != std::string_view::npos && last_break > 0) {
        return text.substr(0, last_break);
    }
    // UTF-8 continuation bytes are 10xxxxxx: back off to the start of a character.
    std::size_t cut = kShownBytes;
    // text[cut] exists because the text is longer than kShownBytes. The byte at cut is the first
    // one left out, so stopping on a lead byte keeps the last character whole.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return text.substr(0, cut);
}

std::string read_chosen_text_file(const std::filesystem::path& file) {
    std::error_code error;
    // This check is needed because read_definition reads a missing file as the empty text, which
    // would replace the current one.
    if (!std::filesystem::exists(file, error)) {
        throw AppError(cannot_open_file_message(display_path(file)));
    }
    return read_definition(file);
}

}  // namespace zd

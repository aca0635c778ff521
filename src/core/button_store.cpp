#include "core/button_store.h"

#include <system_error>

#include "core/app_error.h"
#include "core/atomic_file.h"
#include "core/file_helpers.h"
#include "core/line_breaks.h"
#include "core/text_codec.h"
#include "core/text_helpers.h"

namespace zd {

int slot_at(int first_visible_group, int column, int row) {
    return (first_visible_group + column - 1) * kButtonsPerGroup + row + 1;
}

int group_of_slot(int slot) {
    return (slot - 1) / kButtonsPerGroup + 1;
}

std::string caption_key(int slot) {
    return "Button" + std::to_string(slot) + "_Caption";
}

std::string secret_key(int slot) {
    return "Button" + std::to_string(slot) + "_Secret";
}

std::string group_name_key(int group) {
    return "Button_Group" + std::to_string(group) + "_Caption";
}

std::string group_display_name(int group) {
    return "Group = " + std::to_string(group);
}

std::filesystem::path definition_file_path(const std::filesystem::path& data_directory, int slot) {
    return data_directory / ("KQ" + std::to_string(slot) + ".mem");
}

std::string read_definition(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return {};
    }
    // One buffer turns from the file's bytes into the text: a text may be hundreds of
    // megabytes, and every whole copy of it counts.
    std::string text;
    if (!read_whole_file(file, text)) {
        throw AppError(cannot_open_file_message(display_path(file)));
    }
    decode_file_text_in_place(text);
    convert_line_breaks_in_place(text, LineBreakStyle::CrLf);
    return text;
}

void write_definition(const std::filesystem::path& file, std::string_view text) {
    // ASCII is its own encoding, so most texts are written as they stand, without a copy.
    std::string encoded;
    std::string_view bytes = text;
    if (!is_ascii(text)) {
        encoded = encode_file_text(text);
        bytes = encoded;
    }
    if (!write_file_atomically(file, bytes)) {
        throw AppError(cannot_create_file_message(display_path(file)));
    }
}

}  // namespace zd

#include "core/button_setup.h"

#include <system_error>

#include "core/app_error.h"
#include "core/button_store.h"

namespace zd {

std::string caption_after_setup(std::string_view typed_name, std::string_view text) {
    if (!typed_name.empty()) {
        return std::string(typed_name);
    }
    return text.empty() ? std::string() : std::string(kNoNameCaption);
}

SetupText read_definition_for_setup(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (std::filesystem::is_directory(status) || std::filesystem::is_other(status)) {
        return {{}, cannot_open_file_message(display_path(file))};
    }
    return {read_definition(file), std::nullopt};
}

std::string read_chosen_text_file(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        throw AppError(cannot_open_file_message(display_path(file)));
    }
    return read_definition(file);
}

}  // namespace zd

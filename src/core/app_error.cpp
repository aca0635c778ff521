/*
 * Builds the text of the application error box and its standard error messages.
 */
#include "core/app_error.h"

namespace zd {

std::string error_box_text(std::string_view message) {
    std::string text(message);
    // Compared as unsigned, so letters, digits and bytes of 0x80 or above get a full stop: "Cannot
    // open file a.txt" gains one, a text ending in "." or ")" does not, and an empty message stays
    // empty.
    if (!text.empty() &&
        static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
        text += '.';
    }
    return text;
}

std::string cannot_create_file_message(std::string_view path) {
    return "Cannot create file " + std::string(path);
}

std::string cannot_open_file_message(std::string_view path) {
    return "Cannot open file " + std::string(path);
}

std::string unable_to_write_message(std::string_view path) {
    return "Unable to write to " + std::string(path);
}

std::string not_a_valid_integer_message(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value";
}

std::string not_enough_memory_message(std::string_view task) {
    return "Not enough memory to " + std::string(task);
}

}  // namespace zd

/*
 * Writes, deletes and reads string values through the Registry port, and checks each change by
 * looking at the key again afterwards. The checked write and delete first open the key with full
 * access. When that fails, or a change did not hold, they show an error box through the Prompter,
 * worded with the HostWords of the host system, and return false. A refused write and a value of
 * the wrong type throw AppError instead of showing a box. The two readers differ only in how they
 * open the key, and both give an empty string when it cannot be opened.
 */
#include "core/registry_helpers.h"

#include <memory>
#include <optional>

#include "core/app_error.h"

namespace zd {
namespace {

// Lines inside the error boxes' text are separated by CR LF pairs.
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kContactAuthor = "Please contact the program's author.";

// The lines naming the key and the value under the first line of an error box.
std::string error_details(std::string_view key_path, std::string_view value_name,
                          const std::optional<std::string_view>& value_data) {
    std::string text;
    text.append(" Error Key   = ").append(key_path).append(kCrLf);
    text.append(" Error Item  = ").append(value_name).append(kCrLf);
    // Only the write passes data to show; the delete passes nullopt, so its box has no Error Value
    // line.
    if (value_data) {
        text.append(" Error Value = ").append(*value_data).append(kCrLf);
    }
    text.append(kCrLf).append(kContactAuthor);
    return text;
}

// The box for a key that could not be opened with full access: two lines of warning and a blank
// line, then the key and item lines, and the value line when data is given.
std::string missing_key_text(const HostWords& words, std::string_view key_path,
                             std::string_view value_name,
                             const std::optional<std::string_view>& value_data) {
    std::string text = "Error: The specified ";
    text.append(words.registry_key).append(" for this operation ").append(kCrLf);
    text.append("does NOT exist on your PC.  ").append(kCrLf).append(kCrLf);
    return text + error_details(key_path, value_name, value_data);
}

void show_error(Prompter& prompter, std::string_view text) {
    prompter.ask(MessageKind::Error, text, {MessageButton::Ok});
}

// The key open with every right, or null when it cannot be opened so.
std::unique_ptr<RegistryKey> open_with_full_access(Registry& registry, RegistryRoot root,
                                                   std::string_view key_path) {
    // A key the user may only read is refused here, so to the checked helpers it looks the same as
    // a key that is not there.
    if (!registry.can_open_with_full_access(root, key_path)) {
        return nullptr;
    }
    return registry.open_existing(root, key_path);
}

std::string read_string(RegistryKey& key, std::string_view value_name) {
    const auto value = key.read_value(value_name);
    // An absent or zero-size value reads as empty before its type is checked, so an empty value of
    // any type never throws.
    if (!value || value->size == 0) {
        return {};
    }
    if (value->type != RegistryValueType::String) {
        throw AppError(invalid_data_type_message(value_name));
    }
    return value->text;
}

}  // namespace

std::string failed_to_set_data_message(std::string_view value_name) {
    return "Failed to set data for '" + std::string(value_name) + "'";
}

std::string invalid_data_type_message(std::string_view value_name) {
    return "Invalid data type for '" + std::string(value_name) + "'";
}

bool Write_Registry_String_Checked(const RegistryAccess& access, RegistryRoot root,
                                   std::string_view key_path, std::string_view value_name,
                                   std::string_view value_data) {
    const HostWords& words = host_words(access.host);
    const auto key = open_with_full_access(access.registry, root, key_path);
    if (!key) {
        show_error(access.prompter, missing_key_text(words, key_path, value_name, value_data));
        return false;
    }
    // A refusal by the system throws. A write the system accepted but that reads back differently
    // falls through to the error box below.
    if (!key->write_string(value_name, value_data)) {
        throw AppError(failed_to_set_data_message(value_name));
    }
    // The whole text is compared. A value of another type throws here, from read_string.
    if (read_string(*key, value_name) == value_data) {
        return true;
    }
    std::string text = "Error: The required settings could not be created ";
    text.append(kCrLf).append("or saved in the ").append(words.registry).append(".  ");
    text.append(kCrLf).append(kCrLf);
    show_error(access.prompter, text + error_details(key_path, value_name, value_data));
    return false;
}

bool Delete_Registry_Value_Checked(const RegistryAccess& access, RegistryRoot root,
                                   std::string_view key_path, std::string_view value_name) {
    const HostWords& words = host_words(access.host);
    const auto key = open_with_full_access(access.registry, root, key_path);
    if (!key) {
        show_error(access.prompter, missing_key_text(words, key_path, value_name, std::nullopt));
        return false;
    }
    // Whether the deletion reports success does not matter: only what is left counts.
    key->delete_value(value_name);
    if (!key->value_exists(value_name)) {
        return true;
    }
    std::string text = "Error: The required ";
    text.append(words.registry_key).append(" settings ").append(kCrLf);
    text.append("could not be removed from the ").append(words.registry).append(".  ");
    text.append(kCrLf).append(kCrLf);
    show_error(access.prompter, text + error_details(key_path, value_name, std::nullopt));
    return false;
}

std::string Read_Registry_String(Registry& registry, RegistryRoot root, std::string_view key_path,
                                 std::string_view value_name) {
    const auto key = open_with_full_access(registry, root, key_path);
    // The key is opened with full access, so a key the user may only read gives empty text here;
    // Read_Registry_String_Read_Only reads such a key.
    return key ? read_string(*key, value_name) : std::string();
}

std::string Read_Registry_String_Read_Only(Registry& registry, RegistryRoot root,
                                           std::string_view key_path, std::string_view value_name) {
    const auto key = registry.open_for_reading(root, key_path);
    return key ? read_string(*key, value_name) : std::string();
}

}  // namespace zd

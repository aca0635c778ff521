#include "core/slot_snapshot.h"

#include <string>
#include <system_error>

#include "core/app_error.h"
#include "core/atomic_file.h"
#include "core/button_store.h"
#include "core/file_helpers.h"
#include "core/settings_keys.h"

namespace zd {
namespace {

// "Button<n>_Secret": 1 for a button whose text is kept out of sight.
std::string secret_key(int slot) {
    return "Button" + std::to_string(slot) + "_Secret";
}

}  // namespace

SlotSnapshot snapshot_of_slot(const IniFile& settings, const std::filesystem::path& data_directory,
                              int slot) {
    SlotSnapshot snapshot;
    snapshot.slot = slot;
    snapshot.caption = settings.read_string(settings::kSection, caption_key(slot), "");
    snapshot.group_name =
        settings.read_string(settings::kSection, group_name_key(group_of_slot(slot)), "");
    snapshot.secret = settings.read_bool(settings::kSection, secret_key(slot), false);
    const auto file = definition_file_path(data_directory, slot);
    std::error_code error;
    if (std::filesystem::status(file, error).type() != std::filesystem::file_type::not_found) {
        std::string bytes;
        if (!read_whole_file(file, bytes)) {
            throw AppError(cannot_open_file_message(display_path(file)));
        }
        snapshot.definition_bytes = std::move(bytes);
    }
    return snapshot;
}

void put_back_definition_file(const std::filesystem::path& data_directory,
                              const SlotSnapshot& snapshot) {
    const auto file = definition_file_path(data_directory, snapshot.slot);
    bool done = false;
    if (snapshot.definition_bytes) {
        done = write_file_atomically(file, *snapshot.definition_bytes);
    } else {
        // A directory in the file's place is never removed: it holds no text of the slot.
        std::error_code error;
        done = !std::filesystem::is_directory(std::filesystem::symlink_status(file, error)) &&
               (std::filesystem::remove(file, error) || !error);
    }
    if (!done) {
        throw AppError(cannot_create_file_message(display_path(file)));
    }
}

}  // namespace zd

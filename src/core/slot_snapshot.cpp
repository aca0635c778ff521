/*
 * Keeps a slot's caption, group name, secret mark and definition bytes before a change, and writes
 * files and settings back from such snapshots. The files are restored first and the settings last.
 */
#include "core/slot_snapshot.h"

#include <string>
#include <system_error>

#include "core/app_error.h"
#include "core/atomic_file.h"
#include "core/button_store.h"
#include "core/file_helpers.h"
#include "core/secret_mark.h"
#include "core/settings_keys.h"

namespace zd {

SlotSnapshot snapshot_of_slot(const IniFile& settings, const std::filesystem::path& data_directory,
                              int slot) {
    SlotSnapshot snapshot;
    snapshot.slot = slot;
    snapshot.caption = settings.read_string(settings::kSection, caption_key(slot), "");
    snapshot.group_name =
        settings.read_string(settings::kSection, group_name_key(group_of_slot(slot)), "");
    snapshot.secret = read_secret_mark(settings, slot);
    const auto file = definition_file_path(data_directory, slot);
    // A directory, FIFO or device in the file's place holds no text of the slot to keep.
    std::error_code error;
    // status follows a symbolic link, so a link to a regular file is read through the link.
    if (std::filesystem::is_regular_file(std::filesystem::status(file, error))) {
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
        // The bytes go through write_file_atomically, which reports failure by returning false.
        done = write_file_atomically(file, *snapshot.definition_bytes);
    } else {
        // A directory in the file's place is never removed: it holds no text of the slot.
        std::error_code error;
        // symlink_status looks at the link itself, so a link to a directory is removed as a link.
        // remove returns false without an error when nothing is there, and that also counts as
        // done.
        done = !std::filesystem::is_directory(std::filesystem::symlink_status(file, error)) &&
               (std::filesystem::remove(file, error) || !error);
    }
    if (!done) {
        throw AppError(cannot_create_file_message(display_path(file)));
    }
}

void put_back_slots(const std::filesystem::path& data_directory,
                    const std::vector<SlotSnapshot>& snapshots) {
    for (const SlotSnapshot& snapshot : snapshots) {
        put_back_definition_file(data_directory, snapshot);
    }
    // The settings file is opened only once every file is back, and saved once after all slots. A
    // file that cannot be put back therefore throws before any caption changes.
    IniFile settings = IniFile::open(data_directory / settings::kFileName);
    for (const SlotSnapshot& snapshot : snapshots) {
        settings.write_string(settings::kSection, caption_key(snapshot.slot), snapshot.caption);
        write_secret_mark(settings, snapshot.slot, snapshot.secret);
    }
    settings.save();
}

}  // namespace zd

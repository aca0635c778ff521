/*
 * Exchanges two button slots: their definition files on disk, and the captions and secret marks
 * held in the settings file. Exchange_Button_Slots edits the settings in memory and exchanges the
 * files through Exchange_Button_Files. Only then does it save the settings, and it exchanges the
 * files back if the save fails. Exchange_Button_Files moves files only with rename_no_replace, and
 * undoes earlier renames when a later one fails.
 */
#include "core/slot_exchange.h"

#include <string_view>
#include <system_error>

#include "core/app_error.h"
#include "core/button_store.h"
#include "core/file_helpers.h"
#include "core/ini_file.h"
#include "core/secret_mark.h"
#include "core/settings_keys.h"

namespace zd {
namespace {

namespace fs = std::filesystem;

constexpr int kTemporaryNameAttempts = 1000;

// Any error other than absence counts as present, so a name in doubt is never taken. A dangling
// symbolic link counts too, since symlink_status looks at the link itself.
bool present(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

// A leftover temporary file from an earlier run may hold a text: it is never reused.
fs::path unused_temporary_name(const fs::path& file) {
    // The extension is dropped. For "d/b.ext" the names tried are "d/b.tmp", then "d/b~2.tmp", and
    // so on up to "d/b~1000.tmp".
    const fs::path base = file.parent_path() / file.stem();
    for (int attempt = 1; attempt <= kTemporaryNameAttempts; ++attempt) {
        fs::path candidate = base;
        candidate += attempt == 1 ? std::string(".tmp") : "~" + std::to_string(attempt) + ".tmp";
        if (!present(candidate)) {
            return candidate;
        }
    }
    throw AppError("Cannot create a temporary name for " + display_path(file));
}

std::string exchange_failed(const fs::path& file_a, const fs::path& file_b) {
    return "Cannot exchange the button files " + display_path(file_a) + " and " +
           display_path(file_b);
}

std::string kept_in(const fs::path& original, const fs::path& now) {
    return "; the text of " + display_path(original) + " is now in " + display_path(now);
}

}  // namespace

void Exchange_Button_Files(FileSystem& file_system, const fs::path& file_a,
                           const fs::path& file_b) {
    const bool has_a = present(file_a);
    const bool has_b = present(file_b);
    if (!has_a && !has_b) {
        return;
    }
    if (has_a != has_b) {
        const fs::path& from = has_a ? file_a : file_b;
        const fs::path& to = has_a ? file_b : file_a;
        if (!file_system.rename_no_replace(from, to)) {
            throw AppError(exchange_failed(file_a, file_b));
        }
        return;
    }

    // Both files exist. b goes to the temporary name, then a to b's name, then the temporary name
    // to a's name; each step is undone if a later one fails.
    const fs::path temporary = unused_temporary_name(file_a);
    if (!file_system.rename_no_replace(file_b, temporary)) {
        throw AppError(exchange_failed(file_a, file_b));
    }
    if (!file_system.rename_no_replace(file_a, file_b)) {
        // a's rename failed, so b's text is moved back from the temporary name. If even that
        // fails, the message says where b's text is.
        if (!file_system.rename_no_replace(temporary, file_b)) {
            throw AppError(exchange_failed(file_a, file_b) + kept_in(file_b, temporary));
        }
        throw AppError(exchange_failed(file_a, file_b));
    }
    if (!file_system.rename_no_replace(temporary, file_a)) {
        // At this point a's text sits under b's name and b's text under the temporary name. a's
        // text goes back first, which frees b's name for b's text.
        if (!file_system.rename_no_replace(file_b, file_a)) {
            throw AppError(exchange_failed(file_a, file_b) + kept_in(file_a, file_b) +
                           kept_in(file_b, temporary));
        }
        if (!file_system.rename_no_replace(temporary, file_b)) {
            throw AppError(exchange_failed(file_a, file_b) + kept_in(file_b, temporary));
        }
        throw AppError(exchange_failed(file_a, file_b));
    }
}

ExchangedCaptions Exchange_Button_Slots(FileSystem& file_system, const fs::path& data_directory,
                                        const fs::path& settings_file, int source, int target) {
    IniFile settings = IniFile::open(settings_file);
    const auto stored_caption = [&settings](int slot) {
        return settings.read_string(settings::kSection, caption_key(slot), "");
    };
    // A drop on its own slot still opens and saves the settings file, and returns the stored
    // caption as both captions.
    if (source == target) {
        ExchangedCaptions kept{stored_caption(source), stored_caption(source)};
        settings.write_string(settings::kSection, caption_key(source), kept.source);
        settings.save();
        return kept;
    }
    // Each slot takes the other's stored caption, so the source gets the target's.
    ExchangedCaptions exchanged{stored_caption(target), stored_caption(source)};
    settings.write_string(settings::kSection, caption_key(source), exchanged.source);
    settings.write_string(settings::kSection, caption_key(target), exchanged.target);
    // A secret mark goes where its text goes.
    const bool source_secret = read_secret_mark(settings, source);
    write_secret_mark(settings, source, read_secret_mark(settings, target));
    write_secret_mark(settings, target, source_secret);

    const fs::path target_file = definition_file_path(data_directory, target);
    const fs::path source_file = definition_file_path(data_directory, source);
    // The files move before the save. If they cannot be moved this throws before anything is
    // saved, and the edited settings are simply dropped.
    Exchange_Button_Files(file_system, target_file, source_file);
    try {
        settings.save();
    } catch (const AppError&) {
        // The keys stayed as they were, so the files go back to match them.
        Exchange_Button_Files(file_system, target_file, source_file);
        throw;
    }
    return exchanged;
}

}  // namespace zd

/*
 * Offers once per run to rename the old-style button files of slots 1 to 60 to the new names, then
 * reports whether any old-style file is left. The state's recorded answer ends every later call at
 * once, so the question comes at most once. After a Yes, each slot's files, in any letter case, go
 * one at a time through the file-move helper, and the old-style pattern is counted again to choose
 * the closing message.
 */
#include "core/legacy_migration.h"

#include <string>
#include <system_error>
#include <vector>

#include "core/ascii_case.h"
#include "core/file_helpers.h"
#include "core/file_moves.h"

namespace zd {
namespace {

constexpr std::string_view kOldStylePattern = "Button*.mem";
constexpr int kConvertedSlotCount = 60;
// Put between the paragraphs of both messages.
constexpr std::string_view kBlankLine = "\n\r\n\r";

std::string conversion_question() {
    std::string text =
        "Please note that this new version of Zadudeded uses a different naming convention for "
        "button definition files.  ";
    text.append(kBlankLine);
    text.append(
        "You need to convert these button definition files now, if you want to continue to use "
        "them.");
    text.append(kBlankLine);
    text.append("Would you like to convert existing files to the new names ?");
    return text;
}

std::string files_left_warning() {
    std::string text = "Warning : Existing button definition files could not be renamed ! ";
    text.append(kBlankLine);
    text.append(
        "Make sure all \"BUTTON*.MEM\" files are not already being accessed, or locked or "
        "read-only or that files with the same new name format \"KQ*.MEM\" don't already exist "
        "!");
    return text;
}

// The old files of one slot: "Button<n>.mem" in any letter case, as they are counted. Where
// names keep their case, copies from other systems may be spelt "BUTTON1.MEM".
std::vector<std::filesystem::path> old_files_of_slot(const std::filesystem::path& directory,
                                                     int slot) {
    const auto exact = directory / ("Button" + std::to_string(slot) + ".mem");
    // The exact name is listed even when no such file exists; the caller's regular-file check then
    // skips it.
    std::vector<std::filesystem::path> files{exact};
    const std::string wanted = display_path(exact.filename());
    std::error_code error;
    // A directory that cannot be read, or an error midway, ends the scan with the files found so
    // far.
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        const auto name = entry->path().filename();
        // The exact name is left out here because it already heads the list.
        if (name != exact.filename() && equal_ignoring_ascii_case(display_path(name), wanted)) {
            files.push_back(entry->path());
        }
    }
    return files;
}

}  // namespace

MigrationOutcome Migrate_Legacy_Button_Files(LegacyMigrationState& state, FileSystem& file_system,
                                             Prompter& prompter,
                                             const std::filesystem::path& data_directory,
                                             const std::function<void()>& refresh_grid) {
    const auto pattern = data_directory / kOldStylePattern;
    // An answer from earlier in this run returns before any counting, so neither the question nor
    // the files are looked at again.
    if (const auto earlier = state.answer()) {
        return *earlier;
    }
    // With no old-style file nothing is recorded, so a later call counts again.
    if (Count_Matching_Files(file_system, pattern) == 0) {
        return MigrationOutcome::Done;
    }
    if (!prompter.ask_yes_no(MessageKind::Information, conversion_question())) {
        state.record_answer(MigrationOutcome::Declined);
        return MigrationOutcome::Declined;
    }
    // Yes is recorded before any move, so a partial conversion is not offered again in this run.
    state.record_answer(MigrationOutcome::Done);
    // Only numbers 1 to 60 are moved; an old-style file with another number stays where it is.
    for (int slot = 1; slot <= kConvertedSlotCount; ++slot) {
        for (const auto& old_file : old_files_of_slot(data_directory, slot)) {
            // A directory of that name is left where it is: as "KQ<n>.mem" it would make the
            // slot unreadable and unwritable. It still counts below, so the warning names it.
            std::error_code error;
            if (!std::filesystem::is_regular_file(old_file, error)) {
                continue;
            }
            Move_File_Making_Directory(file_system, prompter, old_file,
                                       data_directory / ("KQ" + std::to_string(slot) + ".mem"),
                                       false);
        }
    }
    // Any old-style file left after the moves, of any slot, gives the warning instead.
    if (Count_Matching_Files(file_system, pattern) < 1) {
        if (refresh_grid) {
            refresh_grid();
        }
        prompter.inform("OK, all all button definition files have been renamed ! ");
    } else {
        prompter.inform(files_left_warning());
    }
    // The outcome is Done after either message; files left behind do not change it.
    return MigrationOutcome::Done;
}

}  // namespace zd

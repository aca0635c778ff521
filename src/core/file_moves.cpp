/*
 * Two file operations on the FileSystem port. Count_Matching_Files splits a wildcard path into
 * directory and pattern. Move_File_Making_Directory makes the destination directory, then renames
 * without replacing, telling the user through the Prompter which step failed.
 */
#include "core/file_moves.h"

#include <string>
#include <system_error>

#include "core/file_helpers.h"

namespace zd {

std::size_t Count_Matching_Files(FileSystem& file_system, const std::filesystem::path& wildcard) {
    return file_system.count_matching(wildcard.parent_path(), display_path(wildcard.filename()));
}

bool Move_File_Making_Directory(FileSystem& file_system, Prompter& prompter,
                                const std::filesystem::path& old_path,
                                const std::filesystem::path& new_path, bool show_messages) {
    const std::filesystem::path directory = new_path.parent_path();
    std::error_code error;
    // An empty parent, as for a bare file name, needs no directory to be made.
    if (!directory.empty() && !std::filesystem::is_directory(directory, error)) {
        std::filesystem::create_directories(directory, error);
        // The result of create_directories is not relied on; testing the directory again also
        // accepts one made meanwhile by someone else.
        if (!std::filesystem::is_directory(directory, error)) {
            if (show_messages) {
                std::string shown = display_path(directory);
                // The message shows the directory with one trailing separator: "/a/b" becomes
                // "/a/b/".
                if (!shown.ends_with(
                        static_cast<char>(std::filesystem::path::preferred_separator))) {
                    shown += static_cast<char>(std::filesystem::path::preferred_separator);
                }
                prompter.inform("The destination directory \"" + shown +
                                "\" could NOT be created !");
            }
            return false;
        }
    }
    // A directory made above stays even when the move then fails.
    if (!file_system.rename_no_replace(old_path, new_path)) {
        if (show_messages) {
            prompter.inform("The file \"" + display_path(old_path) +
                            "\" could NOT be moved to : \"" + display_path(new_path) + "\" !");
        }
        return false;
    }
    return true;
}

}  // namespace zd

/*
 * Resolves the program's data folder. The folder beside the program is returned unchecked. The
 * user's folder is created when missing, with every new level restricted to its owner, and any
 * failure becomes an AppError naming the path and the system's reason.
 */
#include "platform/data_folder.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "core/app_error.h"
#include "core/file_helpers.h"

namespace zd {
namespace {

namespace fs = std::filesystem;

// Each missing folder of the path is made for the owner alone, the parents too: a data home
// created here would otherwise be open to everyone.
std::error_code create_private_folders(const fs::path& folder) {
    std::vector<fs::path> missing;
    std::error_code error;
    // Walks upward, collecting each missing level, deepest first, and stops at the first existing
    // ancestor, an empty path or the root (whose parent is itself). With only /home/u present,
    // /home/u/.local/share/zadudeded yields zadudeded, share and .local.
    for (fs::path step = folder; !step.empty() && !fs::exists(step, error);
         step = step.parent_path()) {
        if (error || step == step.parent_path()) {
            break;
        }
        missing.push_back(step);
    }
    if (error) {
        return error;
    }
    // Reversed so that each parent exists before its child is made.
    std::reverse(missing.begin(), missing.end());
    for (const fs::path& step : missing) {
        // False without an error means the folder appeared meanwhile; its permissions are still
        // replaced.
        if (!fs::create_directory(step, error) && error) {
            return error;
        }
        fs::permissions(step, fs::perms::owner_all, fs::perm_options::replace, error);
        if (error) {
            return error;
        }
    }
    // Also catches a path that already existed as a file: nothing was created, so not_a_directory
    // is reported.
    if (!fs::is_directory(folder, error)) {
        return error ? error : std::make_error_code(std::errc::not_a_directory);
    }
    return {};
}

}  // namespace

fs::path open_data_directory(DataLocation location, const fs::path& program_directory) {
    if (location == DataLocation::BesideProgram) {
        return program_directory;
    }
    fs::path folder = user_data_folder();
    if (folder.empty()) {
        throw AppError("There is no folder for your snippets: the system names no home folder");
    }
    if (const auto error = create_private_folders(folder)) {
        throw AppError("Cannot create the folder " + display_path(folder) + " for your snippets (" +
                       error.message() + ")");
    }
    return folder;
}

}  // namespace zd

#pragma once

#include <QString>
#include <filesystem>

#include "platform/folder_lock.h"

namespace zd {

class Prompter;

// What this start does about a copy of the program that may already run on its folder.
struct OneCopyStart {
    bool run = true;    // false: this start ends, the running copy having been asked forward
    bool serve = true;  // whether this copy answers later starts on the channel
};

// With the lock held elsewhere the running copy is asked to come forward and this start ends.
// Where the folder takes no lock, a copy that answers on `channel` is running: the user decides
// (Yes runs beside it, No asks it forward and ends), and a start that finds none serves.
OneCopyStart settle_one_copy(FolderLock::State lock, const QString& channel, Prompter& prompter,
                             const std::filesystem::path& data_directory);

}  // namespace zd

#pragma once

#include <filesystem>
#include <string>

#include "core/ports.h"

namespace zd {

// Exchanges the two files by renames that never replace an existing file, through a
// temporary name that no file holds yet ("<base>.tmp", else "<base>~<k>.tmp"). A slot
// without a file stays without one: its file moves to the other name. Throws AppError when
// a rename fails, after putting back what had moved; the message says where a text stayed
// when even that was refused.
void Exchange_Button_Files(FileSystem& file_system, const std::filesystem::path& file_a,
                           const std::filesystem::path& file_b);

// The captions two slots hold once a drop has exchanged them.
struct ExchangedCaptions {
    std::string source;
    std::string target;
};

// The drop of the button of slot `source` on that of slot `target`: exchanges the slots'
// definition files and the captions the settings file holds for them, never those on screen,
// which another running copy of the program may have changed since. A drop on its own slot
// exchanges nothing and writes its key back as it stands. On failure (AppError) the files and
// keys are as they were, so a caption never names another slot's text.
ExchangedCaptions Exchange_Button_Slots(FileSystem& file_system,
                                        const std::filesystem::path& data_directory,
                                        const std::filesystem::path& settings_file, int source,
                                        int target);

}  // namespace zd

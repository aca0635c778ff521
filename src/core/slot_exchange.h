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

// A grid button's slot and the caption it shows.
struct SlotCaption {
    int slot = 0;
    std::string caption;
};

// The drop of `source` on `target`: exchanges the slots' definition files and writes both
// caption keys with the exchanged captions. A drop on its own slot exchanges nothing and
// writes its key. On failure (AppError) the files and keys are as they were, so a caption
// never names another slot's text. True when the on-screen captions are to be exchanged.
bool Exchange_Button_Slots(FileSystem& file_system,
                           const std::filesystem::path& executable_directory,
                           const std::filesystem::path& settings_file, const SlotCaption& source,
                           const SlotCaption& target);

}  // namespace zd

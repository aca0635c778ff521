#pragma once

#include <filesystem>
#include <vector>

#include "core/history_record.h"
#include "core/ini_file.h"

namespace zd {

// A slot as it stands now, to be kept before a change: its caption, secret mark and group name
// from the settings file, and its definition file's bytes as they are on disk (nothing when
// it has none, or something that is no regular file stands in its place). Throws AppError
// "Cannot open file %s" when the file is there but cannot be read, so that no change goes
// ahead believing its text was kept.
SlotSnapshot snapshot_of_slot(const IniFile& settings, const std::filesystem::path& data_directory,
                              int slot);

// Puts a slot's definition file back as the snapshot keeps it: its bytes exactly, or no file
// at all. The caption and the secret mark are the caller's to write into the settings file.
// Throws AppError "Cannot create file %s" when the file cannot be written or removed.
void put_back_definition_file(const std::filesystem::path& data_directory,
                              const SlotSnapshot& snapshot);

// Puts the slots back as the snapshots keep them: each definition file first, then the
// captions and secret marks in the settings file, so that a failed write never leaves a caption
// naming a text that is not there. Throws AppError as the writes do.
void put_back_slots(const std::filesystem::path& data_directory,
                    const std::vector<SlotSnapshot>& snapshots);

}  // namespace zd

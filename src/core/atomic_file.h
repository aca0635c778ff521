#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace zd {

// Replaces the file at `path` with `bytes` through a new file in the same directory that is
// renamed over the old one, so a crash or a full disk leaves the old or the new content,
// never a mix. A symbolic link to a file is written through and stays a link; the new file
// has the old one's permissions (see NewFileCreator), and a read-only file (no write
// permission for its owner) is refused as a direct write would be. A FIFO, socket or device,
// a link to one or a link to nothing is replaced by the new file, never written into or
// through: it holds no text to lose. A directory, or a link to one, is refused. Returns false
// when any step failed; the old file is then untouched and no temporary file is left behind.
bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

// Asks the system to put a written file's bytes on the storage device before the rename
// makes them the file's content; false when it could not. The standard library has no such
// call, so the platform layer hands its own over at start (use_storage_flush). Without one,
// writes are as durable as the system's cache: a crash never mixes old and new, but a power
// cut may lose what was written last.
using StorageFlush = bool (*)(const std::filesystem::path& file);
void use_storage_flush(StorageFlush flush);

// Creates the new file of a save under `file`, a name that nothing may hold yet (not even a
// link), and opens it for writing. It carries the permissions of `replaced`, the file it is to
// replace, from the moment it exists, or the system's default for a new file when `replaced`
// is empty: someone whom the old file kept out must not open the new one while it is written
// and go on reading it once it holds the text. A taken name gives std::errc::file_exists and
// the save tries another. The standard library can neither create a file exclusively nor give
// it permissions as it is made, so the platform layer hands its own over at start
// (use_new_file_creator); without one the name is checked just before an ordinary create and
// the permissions are copied once the bytes are written.
using NewFileCreator = std::FILE* (*)(const std::filesystem::path& file,
                                      const std::filesystem::path& replaced,
                                      std::error_code& error);
void use_new_file_creator(NewFileCreator creator);

// Opens a file for reading when it is a regular file, also behind symbolic links; null for
// anything else, which is never read: a FIFO would wait for a writer, a device may never end.
// Only the system can tell the kind of a file it has opened, so the platform layer hands its
// own over at start (use_regular_file_opener); without one the kind is checked by name just
// before opening.
using RegularFileOpener = std::FILE* (*)(const std::filesystem::path& file);
void use_regular_file_opener(RegularFileOpener opener);

// Reads a whole regular file. Returns false when it is none, or cannot be opened or read.
bool read_whole_file(const std::filesystem::path& path, std::string& bytes);

// Removes from `directory` the temporary files of writes that a crash or a kill interrupted,
// sparing those younger than `minimum_age`: they may belong to a write that another copy of
// the program is doing at this moment. Returns how many were removed.
int remove_leftover_temporaries(const std::filesystem::path& directory,
                                std::chrono::seconds minimum_age);

}  // namespace zd

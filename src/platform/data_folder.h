#pragma once

#include <filesystem>

namespace zd {

// Where plet.ini and the KQ<n>.mem files live. A portable folder keeps them beside the
// program; an installed program, whose folder the user cannot write to, keeps them in the
// user's own data folder and reads only its documents from its own folder.
enum class DataLocation { BesideProgram, UserFolder };

// The location this program was made for (the build's ZADUDEDED_DATA_LOCATION; on Windows
// the installer's program is always made for the user's folder). Defined by
// src/data_location.cpp, which each program compiles on its own.
DataLocation built_data_location();

// The user's data folder for the program: $XDG_DATA_HOME/zadudeded (an absolute setting only,
// as a relative one is to be ignored), else ~/.local/share/zadudeded; %APPDATA%\Zadudeded on
// Windows. Empty when the system names no such folder.
std::filesystem::path user_data_folder();

// The folder of the program's data. The user's folder is created when missing, readable by
// the user alone, since snippets may hold anything; throws AppError saying why it could not.
std::filesystem::path open_data_directory(DataLocation location,
                                          const std::filesystem::path& program_directory);

}  // namespace zd

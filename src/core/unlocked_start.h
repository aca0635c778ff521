#pragma once

#include <filesystem>

#include "core/ports.h"

namespace zd {

// A folder that takes no lock cannot keep a second copy of the program out, and a copy answers
// from it: the user decides whether this start runs beside it. True to start anyway.
bool start_beside_running_copy(Prompter& prompter, const std::filesystem::path& data_directory);

}  // namespace zd

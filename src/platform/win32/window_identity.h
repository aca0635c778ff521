#pragma once

#include <windows.h>

#include <string>

#include "core/paste_target.h"

namespace zd {

// The process, window class and program of a window; all empty once the window is gone.
PasteWindowIdentity windows_window_identity(HWND window);

// The file name of this process's program.
std::string own_program_file_name();

}  // namespace zd

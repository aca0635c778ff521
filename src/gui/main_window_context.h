#pragma once

#include <filesystem>
#include <string>

#include "core/host_words.h"
#include "core/ports.h"

namespace zd {

class ModalUi;

// What the main window needs from outside: where its files live and how it talks to the user
// and the desktop.
struct MainWindowContext {
    std::filesystem::path executable_directory;  // the program and its help documents
    std::filesystem::path data_directory;        // plet.ini and the KQ<n>.mem files
    std::string executable_file_name;            // without its directory, as messages name it
    Prompter& prompter;
    ModalUi& modal_ui;
    Launcher& launcher;
    SystemInfo& system_info;
    Registry& registry;
    FileSystem& file_system;
    HostSystem host;
    std::string auto_run_key_path;  // where the entries that start programs at log-in live
    GlobalHotkey& global_hotkey;
    ForeignWindowPaste& foreign_window_paste;
    // False where the compositor keeps windows' positions to itself (window_positions.h).
    bool window_positions_known = true;

    std::filesystem::path executable() const { return executable_directory / executable_file_name; }
};

}  // namespace zd

#pragma once

#include <filesystem>
#include <string_view>

#include "core/host_words.h"
#include "core/ports.h"

namespace zd {

// What the Help menu's document commands work through.
struct HelpContext {
    Launcher& launcher;
    Prompter& prompter;
    HostSystem host;
};

// Shows a document in the system's text viewer, or tells the user why it cannot.
void Open_In_Notepad(const HelpContext& context, const std::filesystem::path& document);

// The readme beside the executable: its file name cut before the first ".", plus ".txt".
std::filesystem::path readme_path(const std::filesystem::path& executable);

// Opens the readme; a missing readme is left to the viewer to report.
void Show_Readme_File(const HelpContext& context, const std::filesystem::path& executable);

// Opens "catalog.txt" beside the executable, or says where it should have come from.
void Show_Catalog_File(const HelpContext& context, const std::filesystem::path& executable,
                       std::string_view product_name);

}  // namespace zd

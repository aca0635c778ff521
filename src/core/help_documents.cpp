/*
 * Runs the Help menu's document commands through the Launcher and Prompter. Each of them ends in
 * Open_In_Notepad, which checks for the viewer before the document name, so a missing viewer is
 * reported even for an empty name. The catalog's presence is checked first; the readme's is not.
 */
#include "core/help_documents.h"

#include <string>
#include <system_error>

#include "core/file_helpers.h"

namespace zd {

void Open_In_Notepad(const HelpContext& context, const std::filesystem::path& document) {
    if (!context.launcher.viewer_exists()) {
        // The viewer's name comes from host_words for the host system.
        context.prompter.inform(std::string(host_words(context.host).text_viewer) +
                                " could not be found.");
        return;
    }
    if (document.empty()) {
        context.prompter.inform("No Log File to View.");
        return;
    }
    context.launcher.open_in_viewer(document);
}

std::filesystem::path readme_path(const std::filesystem::path& executable) {
    const std::string name = display_path(executable.filename());
    // Cut before the first dot, so "tool.v2.exe" gives "tool.txt"; a name with no dot is kept
    // whole.
    const std::string stem = name.substr(0, name.find('.'));
    // Rebuilt from its UTF-8 bytes so names outside ASCII stay intact.
    return executable.parent_path() /
           std::filesystem::path(std::u8string(stem.begin(), stem.end()) + u8".txt");
}

void Show_Readme_File(const HelpContext& context, const std::filesystem::path& executable) {
    Open_In_Notepad(context, readme_path(executable));
}

void Show_Catalog_File(const HelpContext& context, const std::filesystem::path& executable,
                       std::string_view product_name) {
    const auto catalog = executable.parent_path() / "catalog.txt";
    std::error_code error;
    // An error while checking counts as no catalog, so the explanation is shown.
    if (std::filesystem::is_regular_file(catalog, error)) {
        Open_In_Notepad(context, catalog);
        return;
    }
    std::string text = "Quorl's Shareware Catalog is not in the same directory as ";
    text.append(product_name).append(".  ");
    text.append("The required file 'catalog.txt' was included in the ");
    text.append("distribution ZIP file.  Please unzip this file and try again.");
    context.prompter.inform(text);
}

}  // namespace zd

/*
 * Passes the main form's shell commands (start at log-in, moving legacy button files, the help
 * documents) to free functions in the core. Each call gets the collaborators it needs from the
 * form's context, plus the program's full path built from its directory and file name. The form
 * keeps no rule of its own here.
 */
#include <QAction>
#include <QLabel>

#include "core/app_error.h"
#include "core/auto_run.h"
#include "core/help_documents.h"
#include "gui/about_box.h"
#include "gui/main_form.h"
#include "gui/qt_text.h"

namespace zd {
namespace {

// Bundles the registry, prompter and host with the key path that holds log-in entries and with the
// executable, in the form the auto-run functions take them.
AutoRunContext auto_run_context(const MainFormContext& context,
                                const std::filesystem::path& executable) {
    return {
        {context.registry, context.prompter, context.host}, context.auto_run_key_path, executable};
}

}  // namespace

std::filesystem::path TMainForm1::executable_path() const {
    return context_.executable_directory / context_.executable_file_name;
}

bool TMainForm1::Check_Auto_Run_Location() {
    return zd::Check_Auto_Run_Location(auto_run_context(context_, executable_path()));
}

void TMainForm1::Auto_Run_at_Windows_Startup_OptionClick() {
    // The check mark is set to whatever the core call returns, given the state the click left it
    // in.
    Auto_Run_at_Windows_Startup_Option->setChecked(zd::Auto_Run_at_Windows_Startup_OptionClick(
        auto_run_context(context_, executable_path()),
        Auto_Run_at_Windows_Startup_Option->isChecked()));
}

MigrationOutcome TMainForm1::Migrate_Legacy_Button_Files() {
    return zd::Migrate_Legacy_Button_Files(legacy_migration_, context_.file_system,
                                           context_.prompter, context_.data_directory,
                                           [this] { Refresh_Button_Grid(); });
}

void TMainForm1::View_Readme_file_OptionClick() {
    Show_Readme_File({context_.launcher, context_.prompter, context_.host}, executable_path());
}

void TMainForm1::View_Shareware_Catalog_OptionClick() {
    // The catalogue message names the product as the About box shows it.
    const std::string product = to_utf8(windows_.about_box().Product_Name_Label->text());
    Show_Catalog_File({context_.launcher, context_.prompter, context_.host}, executable_path(),
                      product);
}

}  // namespace zd

/*
 * Builds the main form for a test: the constructor adds a run key to the fake registry and writes
 * plet.ini only when settings are given; start() creates the form from the fixture's fakes,
 * creates its program windows, shows it and lets one event pass run.
 */
#include "main_form_fixture.h"

#include <QTest>

#include "gui/program_windows.h"

namespace zd::testing {

MainFormFixture::MainFormFixture(std::string_view settings) {
    registry.add_key(kTestRunKeyPath);
    if (!settings.empty()) {
        dir.write("plet.ini", settings);
    }
}

MainFormFixture::~MainFormFixture() = default;

TMainForm1& MainFormFixture::start() {
    form_ = std::make_unique<TMainForm1>(MainFormContext{
        dir.path(), std::string(kTestExecutableName), prompter, modal_ui, launcher, system_info,
        registry, file_system, HostSystem::Windows, std::string(kTestRunKeyPath)});
    create_program_windows(*form_);
    form_->show();
    QTest::qWait(0);
    return *form_;
}

}  // namespace zd::testing

/*
 * Builds the main window under test from the fixture's fakes and temporary folder. The constructor
 * prepares the folder and the fake registry, and start() must run before form() is used, because
 * form_ is empty until then.
 */
#include "main_window_fixture.h"

#include <QTest>

#include "core/atomic_file.h"
#include "platform/regular_file_opener.h"

namespace zd::testing {

MainWindowFixture::MainWindowFixture(std::string_view settings) {
    // Files are read as the program reads them.
    use_regular_file_opener(open_regular_file_for_reading);
    registry.add_key(kTestRunKeyPath);
    if (!settings.empty()) {
        dir.write("plet.ini", settings);
    }
}

MainWindowFixture::~MainWindowFixture() = default;

MainWindow& MainWindowFixture::start() {
    form_ = std::make_unique<MainWindow>(MainWindowContext{
        dir.path(), data_directory, std::string(kTestExecutableName), prompter, modal_ui, launcher,
        system_info, registry, file_system, HostSystem::Windows, std::string(kTestRunKeyPath),
        global_hotkey, foreign_window_paste, window_positions_known});
    form_->show();
    // A zero wait processes the events queued by show(), so the start-up sequence has run when
    // start() returns.
    QTest::qWait(0);
    return *form_;
}

}  // namespace zd::testing

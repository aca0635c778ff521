#include <QApplication>
#include <QFileInfo>

#include "gui/main_form.h"
#include "gui/modal_ui.h"
#include "gui/program_icon.h"
#include "gui/program_windows.h"
#include "gui/qt_prompter.h"
#include "gui/qt_text.h"
#include "platform/host_system.h"
#include "platform/platform_file_system.h"
#include "platform/platform_launcher.h"
#include "platform/platform_registry.h"
#include "platform/platform_system_info.h"
#ifndef _WIN32
#include "gui/unix_close_signals.h"
#endif

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(zd::program_icon());
    QGuiApplication::setDesktopFileName(QStringLiteral("zadudeded"));

    const QFileInfo executable(QApplication::applicationFilePath());
    zd::QtPrompter prompter;
    zd::QtModalUi modal_ui;
    zd::PlatformLauncher launcher;
    zd::PlatformSystemInfo system_info;
    zd::PlatformRegistry registry;
    zd::PlatformFileSystem file_system;
    zd::TMainForm1 main_form({std::filesystem::path(executable.absolutePath().toStdU16String()),
                              zd::to_utf8(executable.fileName()), prompter, modal_ui, launcher,
                              system_info, registry, file_system, zd::kHostSystem,
                              zd::auto_run_key_path()});
    zd::create_program_windows(main_form);
    prompter.set_parent(&main_form);
#ifndef _WIN32
    zd::close_window_on_termination_signals(main_form);
#endif
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &main_form,
                     [&main_form] { main_form.close(); });

    main_form.show();
    return QApplication::exec();
}

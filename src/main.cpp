#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <iostream>
#include <string>

#include "core/app_error.h"
#include "core/atomic_file.h"
#include "gui/desktop_integration.h"
#include "gui/front_request_channel.h"
#include "gui/main_window.h"
#include "gui/modal_ui.h"
#include "gui/one_copy_start.h"
#include "gui/program_icon.h"
#include "gui/qt_prompter.h"
#include "gui/qt_text.h"
#include "gui/window_positions.h"
#include "gui/x11_connection.h"
#include "platform/data_folder.h"
#include "platform/folder_lock.h"
#include "platform/host_system.h"
#include "platform/new_file_creator.h"
#include "platform/platform_desktop_keys.h"
#include "platform/platform_file_system.h"
#include "platform/platform_launcher.h"
#include "platform/platform_registry.h"
#include "platform/platform_system_info.h"
#include "platform/regular_file_opener.h"
#include "platform/storage_flush.h"
#ifndef _WIN32
#include "gui/unix_close_signals.h"
#endif

// Before the window exists there is no error box to show a failure in: the runtime's report
// ends the start.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("zadudeded"));

    const QFileInfo executable(QApplication::applicationFilePath());
    // Qt names paths with "/"; every path the program hands on or shows (Notepad's command line,
    // messages) is in the system's own form.
    const std::filesystem::path executable_directory(
        QDir::toNativeSeparators(executable.absolutePath()).toStdU16String());
    std::filesystem::path data_directory;
    try {
        data_directory = zd::open_data_directory(zd::built_data_location(), executable_directory);
    } catch (const zd::AppError& error) {
        // Without its folder the program could keep nothing the user defines. Said on the
        // standard error stream too, for a start from a terminal or a log of the session.
        const std::string text = zd::error_box_text(error.what());
        std::cerr << "plet: " << text << '\n';
        zd::QtPrompter().report_error(text);
        return 1;
    }
    const zd::FolderLock folder_lock(data_directory);
    const QString channel = zd::front_request_channel_name(data_directory);
    zd::QtPrompter start_prompter;
    const zd::OneCopyStart one_copy =
        zd::settle_one_copy(folder_lock.state(), channel, start_prompter, data_directory);
    if (!one_copy.run) {
        return 0;
    }
    // Opened before the window is built, so that a start meanwhile finds the channel; its
    // requests wait for the event loop.
    zd::FrontRequestServer front_requests;
    const bool serving = one_copy.serve && front_requests.listen(channel);
    // Saves cut short by a crash or a kill leave their new copies behind; a minute's age
    // spares those another running copy of the program is writing right now.
    zd::remove_leftover_temporaries(data_directory, std::chrono::minutes(1));
    zd::use_storage_flush(zd::flush_file_to_storage);
    zd::use_regular_file_opener(zd::open_regular_file_for_reading);
    zd::use_new_file_creator(zd::create_new_file_for_writing);
    zd::QtPrompter prompter;
    zd::QtModalUi modal_ui;
    zd::PlatformLauncher launcher;
    zd::PlatformSystemInfo system_info;
    zd::PlatformRegistry registry;
    zd::PlatformFileSystem file_system;
    zd::PlatformGlobalHotkey global_hotkey(zd::x11_connection());
    zd::PlatformForeignWindowPaste foreign_window_paste(zd::x11_connection());
    zd::MainWindow main_window({executable_directory, data_directory,
                                zd::to_utf8(executable.fileName()), prompter, modal_ui, launcher,
                                system_info, registry, file_system, zd::kHostSystem,
                                zd::auto_run_key_path(), global_hotkey, foreign_window_paste,
                                zd::platform_reports_window_positions()});
    prompter.set_parent(&main_window);
    // Log-out, shut-down and termination signals close the window with nobody at the screen
    // to answer a question.
    const auto close_unattended = [&main_window] { main_window.close_unattended(); };
#ifndef _WIN32
    zd::close_on_termination_signals(main_window, close_unattended);
#endif
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &main_window,
                     close_unattended);

    if (serving) {
        main_window.desktop().come_forward_when_asked(front_requests);
    }

    // Decoding the icon's six pictures and handing them to the window system waits for the
    // loop's first turn, which sends the window to the screen first; a question the start asks
    // runs that loop too, so its box gets the icon as well.
    QTimer::singleShot(0, &main_window, [] { QApplication::setWindowIcon(zd::program_icon()); });
    main_window.show();
    return QApplication::exec();
}

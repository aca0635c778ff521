#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <iostream>

#include "core/about_texts.h"
#include "core/button_font.h"
#include "core/ini_file.h"
#include "core/settings_keys.h"
#include "core/stored_values.h"
#include "gui/button_grid_view.h"
#include "gui/desktop_integration.h"
#include "gui/focus_origin.h"
#include "gui/main_window.h"
#include "gui/qt_text.h"
#include "gui/secret_copy_keeper.h"

namespace zd {

// The start-up runs before the window first reaches the screen: a window manager places a
// window by its frame only when the position is set before the native window exists; set
// later, the position would be taken as that of the inside and the window would creep up
// by its title bar at every start.
void MainWindow::setVisible(bool visible) {
    const bool first_show = visible && !shown_once_;
    if (first_show) {
        shown_once_ = true;
        guarded([this] { start(); });
    }
    QMainWindow::setVisible(visible);
    if (first_show) {
        sizing_.settle_outer_height_when_framed();
        // The start-up goes on at once, not when a window manager gets round to focusing the
        // window: one that holds back focus from new windows would keep the old-file question
        // and the minimise at start waiting for the user's first click.
        QTimer::singleShot(0, this, [this] { guarded([this] { start_after_activation(); }); });
    }
}

void MainWindow::start() {
    starting_up_ = true;
    const QRect last_row = grid_->button(kButtonsPerGroup)->geometry();
    // As far below the last row as the header sits below the top.
    sizing_.set_client_height(last_row.top() + last_row.height() +
                              grid_->sizing_controls().front()->y());
    sizing_.take_snapshot();
    model_.open_all_groups();

    const IniFile settings = IniFile::open(model_.settings_file());
    read_start_settings(settings);
    refresh_grid(&settings);

    ButtonFont font = to_button_font(grid_->shown_font());
    Load_Button_Font_Settings(font, settings, settings::kSection, font.colour, font.name,
                              font.size_points);
    kept_font_ = to_grid_font(font);
    grid_->apply_font(kept_font_);
    // The base for rescaling is the layout with the loaded font.
    sizing_.retake_snapshot();

    setWindowTitle(to_qstring(kApplicationTitle));
    switch (context_.system_info.startup_show_command().value_or(StartupShow::Normal)) {
        case StartupShow::Minimised:
            setWindowState(windowState() | Qt::WindowMinimized);
            break;
        case StartupShow::Maximised:
            sizing_.maximise_once_settled();
            break;
        case StartupShow::Normal:
            break;
    }
    if (settings.read_bool(settings::kSection, settings::WindowState_wsMaximized.name,
                           settings::WindowState_wsMaximized.fallback)) {
        sizing_.maximise_once_settled();
    }
    set_always_on_top(commands_->checked(Command::AlwaysOnTop));
    commands_->set_checked(Command::AutoRun, desktop_->auto_run_entered());
}

void MainWindow::read_start_settings(const IniFile& settings) {
    commands_->read_options(settings);
    const auto read_bool = [&settings](const settings::BoolKey& key) {
        return settings.read_bool(settings::kSection, key.name, key.fallback);
    };
    const auto read_integer = [&settings](const settings::IntegerKey& key) {
        return settings.read_integer(settings::kSection, key.name, key.fallback);
    };
    model_.set_first_group(read_integer(settings::Button_Group_SpinEdit));
    dont_show_drag_notice_ = read_bool(settings::Dont_Show_Button_Drag_Message_CheckBox);
    dont_show_erase_notice_ = read_bool(settings::Dont_Show_Button_Delete_Message_CheckBox);
    set_view(startup_view(commands_->choice_checked(GridView::Buttons15),
                          commands_->choice_checked(GridView::Buttons30),
                          commands_->choice_checked(GridView::Buttons45)),
             &settings);

    // Held to the screens before any of it is applied: a huge stored size would otherwise
    // be laid out, and a size of nothing would leave no window to see.
    const ScreenRect placed = sizing_.held_to_screens(
        {read_integer(settings::window_left_posn), read_integer(settings::window_top_posn),
         read_integer(settings::window_ClientWidth), read_integer(settings::window_Height)});
    move(x(), placed.top);
    move(placed.left, y());
    start_position_ = {placed.left, placed.top};
    sizing_.set_client_width(placed.width);
    sizing_.set_outer_height(placed.height);
    desktop_->read_settings(settings);
    set_paste_keystroke(desktop_->paste_keystroke());
    secret_copies_->read_settings(settings);
    set_secret_clear_delay(secret_copies_->delay());
}

bool MainWindow::event(QEvent* event) {
    // The window system's own reports, not the window's requests, tell whether a state was
    // carried out.
    if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
        sizing_.window_state_reported();
    }
    // The start's own activation runs at the first show; after it only activations that
    // take over from the program's own windows count.
    if (event->type() == QEvent::WindowActivate && focus_origin_->activation_from_own_window()) {
        QTimer::singleShot(0, this, [this] { guarded([this] { start_after_activation(); }); });
    }
    return QMainWindow::event(event);
}

void MainWindow::start_after_activation() {
    const auto migrated =
        Migrate_Legacy_Button_Files(legacy_migration_, context_.file_system, context_.prompter,
                                    context_.data_directory, [this] { refresh_grid(); });
    if (migrated != MigrationOutcome::Declined && starting_up_) {
        start_up_timer_.start();
    }
}

void MainWindow::start_up_timer_elapsed() {
    if (starting_up_) {
        if (commands_->checked(Command::MinimiseOnStart)) {
            desktop_->minimise();
        }
        starting_up_ = false;
    }
    start_up_timer_.stop();
}

void MainWindow::close_unattended() {
    closing_unattended_ = true;
    if (close_in_progress_) {
        // The close under way is showing its failure or asking what to do: nobody is there
        // to answer now, so the box goes and that close ends unattended.
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            box->reject();
        }
        return;
    }
    close();
    closing_unattended_ = false;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    const QScopedValueRollback<bool> in_progress(close_in_progress_, true);
    try {
        // A typed group name is kept as a page change keeps it.
        commit_group_name();
        save_settings();
        event->accept();
    } catch (const AppError& error) {
        if (close_after_failed_save(error.what())) {
            event->accept();
        } else {
            event->ignore();
        }
    }
    // A clipboard manager would otherwise keep the secret copy the closing program hands it.
    if (event->isAccepted()) {
        secret_copies_->clear_now();
    }
}

bool MainWindow::close_after_failed_save(const std::string& failure) {
    if (!closing_unattended_) {
        show_error(failure);
    }
    // A close request that comes while the box or the question is open leaves nobody to
    // answer: it closes them, and the window with them.
    if (!closing_unattended_ &&
        context_.prompter.ask_yes_no(MessageKind::Confirmation,
                                     "Close without saving the settings ?")) {
        return true;
    }
    if (closing_unattended_) {
        std::cerr << error_box_text(failure) << '\n';
    }
    return closing_unattended_;
}

void MainWindow::save_settings() {
    IniFile settings = IniFile::open(model_.settings_file());
    const StoredGeometry geometry = sizing_.geometry_to_store(context_.window_positions_known,
                                                              start_position_, *grid_->button(1));
    StoredValues stored;
    stored.set_bool(settings::WindowState_wsMaximized.name, geometry.maximised);
    stored.set_integer(settings::window_top_posn.name, geometry.top);
    stored.set_integer(settings::window_left_posn.name, geometry.left);
    stored.set_integer(settings::window_ClientWidth.name, geometry.width);
    stored.set_integer(settings::window_Height.name, geometry.height);
    stored.set_integer(settings::Button_Group_SpinEdit.name, model_.first_group());
    stored.set_bool(settings::Dont_Show_Button_Drag_Message_CheckBox.name, dont_show_drag_notice_);
    stored.set_bool(settings::Dont_Show_Button_Delete_Message_CheckBox.name,
                    dont_show_erase_notice_);
    commands_->store_options(stored);
    desktop_->store_settings(stored);
    secret_copies_->store_settings(stored);
    stored.write_to(settings);
    // The font as the restored window shows it: saving the maximised window's larger one
    // would grow the font at every maximised start.
    GridFont font = font_to_save();
    if (geometry.font_size > 0) {
        font.font.setPointSize(geometry.font_size);
    }
    Save_Button_Font_Settings(to_button_font(font), settings, settings::kSection);
    settings.save();
}

}  // namespace zd

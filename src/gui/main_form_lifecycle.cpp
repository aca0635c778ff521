#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWindow>
#include <iostream>

#include "core/about_texts.h"
#include "core/button_font.h"
#include "core/button_store.h"
#include "core/ini_file.h"
#include "core/settings_keys.h"
#include "gui/main_form.h"
#include "gui/main_form_guard.h"
#include "gui/qt_text.h"

namespace zd {

// The start-up runs before the window first reaches the screen: a window manager places a
// window by its frame only when the position is set before the native window exists; set
// later, the position would be taken as that of the inside and the window would creep up
// by its title bar at every start.
void TMainForm1::setVisible(bool visible) {
    const bool first_show = visible && !shown_once_;
    if (first_show) {
        shown_once_ = true;
        guarded([this] { FormShow(); });
    }
    QMainWindow::setVisible(visible);
    if (first_show) {
        sizing_.settle_outer_height_when_framed();
        // The start-up goes on at once, not when a window manager gets round to focusing the
        // window: one that holds back focus from new windows would keep the old-file question
        // and the minimise at start waiting for the user's first click.
        QTimer::singleShot(0, this, [this] { guarded([this] { FormActivate(); }); });
    }
}

void TMainForm1::FormShow() {
    Application_Is_Starting_Up_CheckBox = true;
    const QRect last_row = grid_button(kButtonsPerGroup)->geometry();
    set_client_height(last_row.top() + last_row.height() + Button_Group_Name_Edit->y());
    Take_Layout_Snapshot();
    Button_Group_SpinEdit.set_maximum(kGroupCount);
    for (int index = 1; index <= kGridButtonCount; ++index) {
        set_caption(index, QString());
    }

    const IniFile settings = IniFile::open(settings_path());
    const QScopedValueRollback<const IniFile*> read_once(start_settings_, &settings);
    bool maximise = false;
    read_start_settings(settings, maximise);

    Refresh_Button_Grid();

    const GridFont designed = grid_font_of(*grid_button(1));
    ButtonFont font = to_button_font(designed);
    Load_Button_Font_Settings(font, settings, settings::kSection, font.colour, font.name,
                              font.size_points);
    apply_font_to_grid(to_grid_font(font));
    FontDialog1 = to_grid_font(font);

    // The base for rescaling is the layout with the loaded font.
    sizing_.retake_snapshot();

    const QString title = to_qstring(kApplicationTitle);
    setWindowTitle(title);

    Apply_Startup_Show_Command();
    if (maximise) {
        sizing_.maximise_once_settled();
    }
    Always_on_Top_Option->setChecked(!Always_on_Top_Option->isChecked());
    Toggle_Always_On_Top();
    Auto_Run_at_Windows_Startup_Option->setChecked(Check_Auto_Run_Location());
}

void TMainForm1::Apply_Startup_Show_Command() {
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
}

void TMainForm1::apply_font_to_grid(const GridFont& font) {
    for (QWidget* name : group_name_widgets()) {
        apply_grid_font(*name, font);
    }
    for (QPushButton* button : BitBtn) {
        apply_grid_font(*button, font);
    }
}

bool TMainForm1::event(QEvent* event) {
    // The window system's own reports, not the window's requests, tell whether a state was
    // carried out.
    if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
        sizing_.window_state_reported();
    }
    if (event->type() == QEvent::WindowActivate) {
        // The start's own activation runs at the first show; after it only activations that
        // take over from the program's own windows count.
        if (activation_comes_from_own_window()) {
            QTimer::singleShot(0, this, [this] { guarded([this] { FormActivate(); }); });
        }
    }
    return QMainWindow::event(event);
}

void TMainForm1::track_focus_window(QWindow* window) {
    focus_is_on_main_window_ = window != nullptr && window == windowHandle();
    if (focus_is_on_main_window_) {
        focus_came_from_own_window_ = focus_is_in_program_;
    }
    focus_is_in_program_ = window != nullptr && !focus_is_on_main_window_;
}

// Qt sends the window its activation before it reports the focus change that goes with it
// (X11, Windows); should the report come first, the window it came from is already known.
bool TMainForm1::activation_comes_from_own_window() const {
    return focus_is_on_main_window_ ? focus_came_from_own_window_ : focus_is_in_program_;
}

void TMainForm1::FormActivate() {
    if (Migrate_Legacy_Button_Files() == MigrationOutcome::Declined) {
        return;
    }
    if (Application_Is_Starting_Up_CheckBox) {
        Timer1.start();
    }
}

void TMainForm1::Timer1Timer() {
    if (Application_Is_Starting_Up_CheckBox) {
        if (Minimise_Application_On_StartUp_Option->isChecked()) {
            minimise_application();
        }
        Application_Is_Starting_Up_CheckBox = false;
    }
    Timer1.stop();
}

void TMainForm1::minimise_application() {
    setWindowState(windowState() | Qt::WindowMinimized);
}

void TMainForm1::ExitOptionClick() {
    close();
}

void TMainForm1::close_unattended() {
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

void TMainForm1::closeEvent(QCloseEvent* event) {
    const QScopedValueRollback<bool> in_progress(close_in_progress_, true);
    try {
        // A typed group name is kept as a page change keeps it.
        Save_Group_Name_If_Changed();
        Save_Main_Window_Settings();
        event->accept();
    } catch (const AppError& error) {
        if (close_after_failed_save(error.what())) {
            event->accept();
        } else {
            event->ignore();
        }
    }
}

bool TMainForm1::close_after_failed_save(const std::string& failure) {
    if (!closing_unattended_) {
        show_error(failure);
    }
    // A close request that comes while the box or the question is open leaves nobody to
    // answer: it closes them, and the window with them.
    if (!closing_unattended_ && ask_close_without_saving()) {
        return true;
    }
    if (closing_unattended_) {
        std::cerr << error_box_text(failure) << '\n';
    }
    return closing_unattended_;
}

bool TMainForm1::ask_close_without_saving() {
    return context_.prompter.ask_yes_no(MessageKind::Confirmation,
                                        "Close without saving the settings ?");
}

}  // namespace zd

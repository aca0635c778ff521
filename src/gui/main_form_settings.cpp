#include <QAction>
#include <QPushButton>
#include <algorithm>
#include <variant>
#include <vector>

#include "core/button_font.h"
#include "core/grid_paging.h"
#include "core/ini_file.h"
#include "core/settings_keys.h"
#include "gui/main_form.h"
#include "gui/qt_text.h"

namespace zd {

// The values that stand in the settings file for more than one control: the window's
// placement, kept apart from the window until all of it is read, and the views checked.
struct TMainForm1::StoredWindow {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximised = false;
    std::vector<GridView> checked_views;
};

// One key of the main window and what it feeds: a menu item's check mark, a plain flag, the
// first visible group, one of the views, or a part of the stored window.
struct TMainForm1::SettingRow {
    using Key = std::variant<settings::BoolKey, settings::IntegerKey>;
    using Target =
        std::variant<QAction * TMainForm1::*, bool TMainForm1::*, GroupSpin TMainForm1::*, GridView,
                     int StoredWindow::*, bool StoredWindow::*>;
    Key key;
    Target target;
};

// In the order the keys are written at close.
std::span<const TMainForm1::SettingRow> TMainForm1::setting_rows() {
    namespace k = settings;
    static const SettingRow rows[] = {
        {k::WindowState_wsMaximized, &StoredWindow::maximised},
        {k::window_top_posn, &StoredWindow::top},
        {k::window_left_posn, &StoredWindow::left},
        {k::window_ClientWidth, &StoredWindow::width},
        {k::window_Height, &StoredWindow::height},
        {k::AutoMinimise_after_ButtonPress_Option,
         &TMainForm1::AutoMinimise_after_ButtonPress_Option},
        {k::View_15_Buttons_Option, GridView::Buttons15},
        {k::View_30_Buttons_Option, GridView::Buttons30},
        {k::View_45_Buttons_Option, GridView::Buttons45},
        {k::View_60_Buttons_Option, GridView::Buttons60},
        {k::Button_Group_SpinEdit, &TMainForm1::Button_Group_SpinEdit},
        {k::Always_on_Top_Option, &TMainForm1::Always_on_Top_Option},
        {k::Dont_Show_Button_Drag_Message_CheckBox,
         &TMainForm1::Dont_Show_Button_Drag_Message_CheckBox},
        {k::Dont_Show_Button_Delete_Message_CheckBox,
         &TMainForm1::Dont_Show_Button_Delete_Message_CheckBox},
        {k::Auto_Run_at_Windows_Startup_Option, &TMainForm1::Auto_Run_at_Windows_Startup_Option},
        {k::Minimise_Application_On_StartUp_Option,
         &TMainForm1::Minimise_Application_On_StartUp_Option},
        {k::Paste_After_Button_Press_Option, &TMainForm1::Paste_After_Button_Press_Option},
    };
    return rows;
}

// A key holding a text the window keeps; these are written after the others.
struct TMainForm1::TextSettingRow {
    settings::StringKey key;
    QString TMainForm1::*target;
};

std::span<const TMainForm1::TextSettingRow> TMainForm1::text_setting_rows() {
    static const TextSettingRow rows[] = {
        {settings::Global_Hotkey, &TMainForm1::Global_Hotkey},
        {settings::Paste_Keystroke, &TMainForm1::Paste_Keystroke},
    };
    return rows;
}

namespace {

template <typename... Callables>
struct Overloaded : Callables... {
    using Callables::operator()...;
};
template <typename... Callables>
Overloaded(Callables...) -> Overloaded<Callables...>;

std::int32_t read_key(const IniFile& file, const TMainForm1::SettingRow::Key& key) {
    return std::visit(
        Overloaded{[&file](const settings::BoolKey& flag) -> std::int32_t {
                       return file.read_bool(settings::kSection, flag.name, flag.fallback);
                   },
                   [&file](const settings::IntegerKey& number) {
                       return file.read_integer(settings::kSection, number.name, number.fallback);
                   }},
        key);
}

void write_key(IniFile& file, const TMainForm1::SettingRow::Key& key, std::int32_t value) {
    std::visit(Overloaded{[&](const settings::BoolKey& flag) {
                              file.write_bool(settings::kSection, flag.name, value != 0);
                          },
                          [&](const settings::IntegerKey& number) {
                              file.write_integer(settings::kSection, number.name, value);
                          }},
               key);
}

}  // namespace

TMainForm1::StoredWindow TMainForm1::read_window_settings(const IniFile& file) {
    StoredWindow stored;
    for (const SettingRow& row : setting_rows()) {
        const std::int32_t value = read_key(file, row.key);
        std::visit(Overloaded{[&](QAction* TMainForm1::*option) {
                                  (this->*option)->setChecked(value != 0);
                              },
                              [&](bool TMainForm1::*flag) { this->*flag = value != 0; },
                              [&](GroupSpin TMainForm1::*spin) { (this->*spin).set_value(value); },
                              [&](GridView view) {
                                  if (value != 0) {
                                      stored.checked_views.push_back(view);
                                  }
                              },
                              [&](int StoredWindow::*part) { stored.*part = value; },
                              [&](bool StoredWindow::*flag) { stored.*flag = value != 0; }},
                   row.target);
    }
    for (const TextSettingRow& row : text_setting_rows()) {
        this->*row.target =
            to_qstring(file.read_string(settings::kSection, row.key.name, row.key.fallback));
    }
    return stored;
}

void TMainForm1::write_window_settings(IniFile& file, const StoredWindow& stored) const {
    for (const SettingRow& row : setting_rows()) {
        const std::int32_t value = std::visit(
            Overloaded{
                [&](QAction* TMainForm1::*option) -> std::int32_t {
                    return (this->*option)->isChecked() ? 1 : 0;
                },
                [&](bool TMainForm1::*flag) -> std::int32_t { return this->*flag ? 1 : 0; },
                [&](GroupSpin TMainForm1::*spin) -> std::int32_t { return (this->*spin).value(); },
                [&](GridView view) -> std::int32_t { return view == view_ ? 1 : 0; },
                [&](int StoredWindow::*part) -> std::int32_t { return stored.*part; },
                [&](bool StoredWindow::*flag) -> std::int32_t { return stored.*flag ? 1 : 0; }},
            row.target);
        write_key(file, row.key, value);
    }
    for (const TextSettingRow& row : text_setting_rows()) {
        file.write_string(settings::kSection, row.key.name, to_utf8(this->*row.target));
    }
}

void TMainForm1::read_start_settings(const IniFile& settings, bool& maximise) {
    const StoredWindow stored = read_window_settings(settings);
    const auto checked = [&stored](GridView view) {
        return std::ranges::find(stored.checked_views, view) != stored.checked_views.end();
    };
    View_15_to_60_Buttons_OptionClick(view_option(startup_view(
        checked(GridView::Buttons15), checked(GridView::Buttons30), checked(GridView::Buttons45))));

    // Held to the screens before any of it is applied: a huge stored size would otherwise
    // be laid out, and a size of nothing would leave no window to see.
    const ScreenRect placed =
        held_to_screens({stored.left, stored.top, stored.width, stored.height});
    move(x(), placed.top);
    move(placed.left, y());
    start_position_ = {placed.left, placed.top};
    set_client_width(placed.width);
    set_outer_height(placed.height);
    maximise = stored.maximised;
    apply_desktop_key_settings();
}

void TMainForm1::Save_Main_Window_Settings() {
    IniFile settings = IniFile::open(settings_path());
    // The geometry written is that of the restored window, also while maximised.
    const bool maximised = isMaximized();
    // A maximised window's frame may differ from the restored one's (no borders), so the
    // restored window's frame is the one last seen on it.
    const QMargins frame = maximised ? sizing_.normal_frame_margins() : sizing_.frame_margins();
    const QRect restored = maximised ? normalGeometry() : geometry();
    if (maximised) {
        showNormal();
    }
    // Without a window manager another program can squeeze the window below its minimum;
    // such a size is not kept for the next start.
    const QSize size = restored.size().expandedTo(minimumSize());
    // A maximised start that the compositor turned down stays stored for the desktops that
    // have the state. A window that cannot learn its position (Wayland) sees 0,0 whatever the
    // compositor did.
    const QPoint position = context_.window_positions_known
                                ? QPoint(restored.x() - frame.left(), restored.y() - frame.top())
                                : start_position_;
    write_window_settings(settings, {position.x(),
                                     position.y(),
                                     size.width(),
                                     size.height() + frame.top() + frame.bottom(),
                                     maximised || sizing_.maximise_turned_down(),
                                     {}});
    // The font as the restored window shows it: saving the maximised window's larger one
    // would grow the font at every maximised start.
    GridFont font = font_to_save();
    if (maximised) {
        font.font.setPointSize(sizing_.font_size_at(
            *grid_button(1), restored.width(), restored.height() - (height() - client_height())));
    }
    Save_Button_Font_Settings(to_button_font(font), settings, settings::kSection);
    settings.save();
}

}  // namespace zd

#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QTimer>
#include <array>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/button_store.h"
#include "core/grid_paging.h"
#include "core/host_words.h"
#include "core/legacy_migration.h"
#include "core/paste_keystroke.h"
#include "core/ports.h"
#include "core/text_command.h"
#include "core/window_placement.h"
#include "gui/grid_font.h"
#include "gui/program_windows.h"
#include "gui/window_sizing.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QWindow;

namespace zd {

class IniFile;
class ModalUi;
class NativeKeyEvents;
class SnippetSearch;
class TFind_Snippet_Form;
enum class ArrangementMode;

// What the main window needs from outside: where its files live and how it talks to the user.
struct MainFormContext {
    std::filesystem::path executable_directory;  // the program and its help documents
    std::filesystem::path data_directory;        // plet.ini and the KQ<n>.mem files
    std::string executable_file_name;            // without its directory, as messages name it
    Prompter& prompter;
    ModalUi& modal_ui;
    Launcher& launcher;
    SystemInfo& system_info;
    Registry& registry;
    FileSystem& file_system;
    HostSystem host;
    std::string auto_run_key_path;  // where the entries that start programs at log-in live
    GlobalHotkey& global_hotkey;
    ForeignWindowPaste& foreign_window_paste;
    // False where the compositor keeps windows' positions to itself (window_positions.h).
    bool window_positions_known = true;
};

// The main window: the grid of 60 buttons, the paging header and the menus.
// Its implementation is split by concern into main_form_*.cpp.
class TMainForm1 final : public QMainWindow {
    Q_OBJECT

  public:
    explicit TMainForm1(MainFormContext context);
    ~TMainForm1() override;

    // Start-up and close.
    void FormShow();
    void FormActivate();
    void Timer1Timer();
    void ExitOptionClick();
    void Apply_Startup_Show_Command();
    // A close with nobody to answer (log-out, a termination signal): a failed save is
    // reported on the standard error stream and the window closes all the same.
    void close_unattended();
    void Save_Main_Window_Settings();

    // Grid, view and paging.
    void Refresh_Button_Grid();
    void View_15_to_60_Buttons_OptionClick(QAction* sender);
    void FormResize();
    void Take_Layout_Snapshot();
    // With `fonts_too` false only the places and sizes follow the window.
    void Rescale_From_Layout_Snapshot(bool fonts_too = true);
    void First_Button_Group_SpeedButtonClick();
    void Previous_Button_Group_SpeedButtonClick();
    void Next_Button_Group_SpeedButtonClick();
    void Last_Button_Group_SpeedButtonClick();
    void Save_Group_Name_If_Changed();
    void Button_Group_Name_EditChange();

    // Jump to a group chosen by name.
    void Button_Group_Name_EditDblClick();
    void Jump_To_Button_Group_OptionClick();

    // Help menu.
    void AboutOptionClick();
    void View_Readme_file_OptionClick();
    void View_Shareware_Catalog_OptionClick();

    // Start-up with the system and old button files.
    void Auto_Run_at_Windows_Startup_OptionClick();
    bool Check_Auto_Run_Location();
    MigrationOutcome Migrate_Legacy_Button_Files();
    std::filesystem::path executable_path() const;

    // Window options.
    void AutoMinimise_after_ButtonPress_OptionClick();
    void Toggle_Always_On_Top();
    void Minimise_Application_On_StartUp_OptionClick();

    // Press and set-up of a grid button.
    void BitBtn1MouseDown(QObject* sender, Qt::MouseButton button);
    void Button_Click_Handler_ButtonClick(QPushButton* sender);
    void Setup_Button_Click_Handler_ButtonClick(QPushButton* sender);

    // Arrangement modes (drag-and-move, erase) and the button font.
    void Button_DragMove_Mode_OptionClick();
    void Erase_Button_Mode_OptionClick();
    void BitBtn1DragOver(QObject* sender, QObject* source, bool& accept) const;
    void BitBtn1DragDrop(QObject* sender, QObject* source);
    void Change_Button_Font_OptionClick();
    void Change_Button_Font_Colour_OptionClick();
    // The button font the settings file keeps: while a mode shows the buttons struck out,
    // the kept font at the size the buttons now have.
    GridFont font_to_save() const;

    // Text menu: transforms of the clipboard's text.
    void SortClipboardText1Click();
    void WordWrap_Clipboard_Text_OptionClick();
    void WordWrap_And_Prefix_Clipboard_Text_OptionClick();
    void UPPERCASE_Clipboard_Text_OptionClick();
    void lowercase_Clipboard_Text_OptionClick();
    void Titlecase_Clipboard_Text_OptionClick();

    // Tools menu: find, the global hotkey and the paste into the window the user came from.
    void Find_Snippet_OptionClick();
    void Global_Hotkey_OptionClick();
    void Global_Hotkey_Pressed();
    void Paste_After_Button_Press_OptionClick();
    void Paste_Keystroke_OptionClick(QAction* sender);

    // Client area, as the designed layout measures it: the window without its menu bar.
    int client_width() const;
    int client_height() const;
    void set_client_width(int width);
    void set_client_height(int height);
    // Outer height: frame, caption and menu included.
    int outer_height() const;
    void set_outer_height(int height);

    int column_count() const;
    QPushButton* grid_button(int index) const {
        return BitBtn[static_cast<std::size_t>(index - 1)];
    }
    QString caption_of(int index) const;
    std::filesystem::path settings_path() const;
    const MainFormContext& context() const { return context_; }
    ProgramWindows& program_windows() { return windows_; }
    const WindowSizing& sizing() const { return sizing_; }
    // Read-only views of the state below, which only the window's own actions change.
    bool starting_up() const { return Application_Is_Starting_Up_CheckBox; }
    bool start_up_timer_running() const { return Timer1.isActive(); }
    bool group_name_changed() const { return Button_Group_Changed_CheckBox; }
    int first_group() const { return Button_Group_SpinEdit.value(); }
    const GridFont& kept_font() const { return FontDialog1; }
    const std::string& work_text() const { return Work_Memo; }
    const QString& global_hotkey() const { return Global_Hotkey; }

    // Widgets, named as their objectName.
    QToolButton* First_Button_Group_SpeedButton = nullptr;
    QToolButton* Previous_Button_Group_SpeedButton = nullptr;
    QLineEdit* Button_Group_Name_Edit = nullptr;
    QToolButton* Next_Button_Group_SpeedButton = nullptr;
    QToolButton* Last_Button_Group_SpeedButton = nullptr;
    QLabel* Button_Group_2_Name_Label = nullptr;
    QLabel* Button_Group_3_Name_Label = nullptr;
    QLabel* Button_Group_4_Name_Label = nullptr;
    std::array<QPushButton*, kGridButtonCount> BitBtn{};

    // Menu items, named as their objectName.
    QAction* AutoMinimise_after_ButtonPress_Option = nullptr;
    QAction* Always_on_Top_Option = nullptr;
    QAction* Auto_Run_at_Windows_Startup_Option = nullptr;
    QAction* Minimise_Application_On_StartUp_Option = nullptr;
    QAction* Button_DragMove_Mode_Option = nullptr;
    QAction* Erase_Button_Mode_Option = nullptr;
    QAction* Change_Button_Font_Option = nullptr;
    QAction* Change_Button_Font_Colour_Option = nullptr;
    QAction* Jump_To_Button_Group_Option = nullptr;
    QAction* View_15_Buttons_Option = nullptr;
    QAction* View_30_Buttons_Option = nullptr;
    QAction* View_45_Buttons_Option = nullptr;
    QAction* View_60_Buttons_Option = nullptr;
    QAction* ExitOption = nullptr;
    QAction* SortClipboardText1 = nullptr;
    QAction* WordWrap_Clipboard_Text_Option = nullptr;
    QAction* WordWrap_And_Prefix_Clipboard_Text_Option = nullptr;
    QAction* UPPERCASE_Clipboard_Text_Option = nullptr;
    QAction* lowercase_Clipboard_Text_Option = nullptr;
    QAction* Titlecase_Clipboard_Text_Option = nullptr;
    QAction* Global_Hotkey_Option = nullptr;
    QAction* Paste_After_Button_Press_Option = nullptr;
    QAction* Paste_Keystroke_Ctrl_V_Option = nullptr;
    QAction* Paste_Keystroke_Shift_Insert_Option = nullptr;
    QAction* Find_Snippet_Option = nullptr;
    QAction* View_Readme_file_Option = nullptr;
    QAction* View_Shareware_Catalog_Option = nullptr;
    QAction* AboutOption = nullptr;

    // The tables the menu bar and the settings file are built from (main_form_menu.cpp,
    // main_form_settings.cpp).
    struct MenuRow;
    struct SettingRow;
    struct TextSettingRow;
    struct StoredWindow;

    void setVisible(bool visible) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void build_header();
    void build_grid();
    void build_menu();
    QAction* add_menu_item(QMenu& menu, const MenuRow& row);
    static std::span<const MenuRow> menu_rows();
    QAction* view_option(GridView view) const;
    void connect_handlers();
    void connect_group_jump();
    void install_press_handlers();
    void install_drag_handlers();
    QAction* mode_option(ArrangementMode mode) const;
    void toggle_mode(ArrangementMode mode);
    void strike_out_grid_buttons();
    void restore_kept_font();
    // Shows a mode's notice; true when the user asked not to see it again.
    bool show_mode_notice(ArrangementMode mode);
    void store_definition(QPushButton* sender, const std::string& typed_name,
                          const std::string& text);
    // Every event handler runs through this: an AppError ends the handler and is shown in the
    // application error box, and so does running out of memory.
    template <typename Handler>
    void guarded(Handler&& handler);
    // The application's error box, over this window.
    void show_error(const std::string& message);
    // Where a grid button's text lives: its place in the grid, its slot in the groups and
    // the file of that slot, as the first visible group makes them.
    struct ButtonPlace {
        int index;
        int slot;
        std::filesystem::path file;
    };
    ButtonPlace place_of(const QObject& button) const;

    // The owned components in their fixed order, as the layout snapshot lists them.
    std::vector<QWidget*> snapshot_components() const;
    // The paging buttons, the group name box and the names of the groups beside it, in order.
    std::array<QWidget*, 8> header_widgets() const;
    // The names of the groups in view: the name box of the first, the labels of the others.
    std::array<QWidget*, 4> group_name_widgets() const;
    std::array<QLabel*, 3> group_name_labels() const;
    void set_caption(int index, const QString& caption);
    void apply_font_to_grid(const GridFont& font);
    void read_start_settings(const IniFile& settings, bool& maximise);
    static std::span<const SettingRow> setting_rows();
    static std::span<const TextSettingRow> text_setting_rows();
    StoredWindow read_window_settings(const IniFile& file);
    void write_window_settings(IniFile& file, const StoredWindow& stored) const;
    // The stored geometry held to the present screens and to the smallest usable window.
    ScreenRect held_to_screens(const ScreenRect& stored) const;
    void minimise_application();
    bool ask_close_without_saving();
    // Reports a failed save at close and tells whether to close all the same.
    bool close_after_failed_save(const std::string& failure);
    void track_focus_window(QWindow* window);
    bool activation_comes_from_own_window() const;
    void run_text_command(TextCommand command);
    void create_native_key_events();
    // Holds the key chosen in the dialog (none when empty); false, with the reason shown, when
    // it cannot be had.
    bool take_global_hotkey(const QString& chosen);
    // After the settings are read: the stored key held, the stored keystroke checked.
    void apply_desktop_key_settings();
    void show_paste_keystroke(PasteKeystroke keystroke);
    // After a press that copied: back to the window the user came from, pasting there.
    void paste_into_previous_window();
    // Pages the grid so that `slot` is on screen and gives its button the focus.
    QPushButton* show_slot(int slot);
    // Tells the find index that the program wrote these slots, when it is in use.
    void note_slots_written(std::initializer_list<int> written);

    // State kept as plain values where the window keeps hidden controls.
    bool Application_Is_Starting_Up_CheckBox = false;
    bool Dont_Show_Button_Drag_Message_CheckBox = false;
    bool Dont_Show_Button_Delete_Message_CheckBox = false;
    bool Button_Group_Changed_CheckBox = false;
    GroupSpin Button_Group_SpinEdit;
    QTimer Timer1;
    GridFont FontDialog1;     // the kept button font
    std::string Work_Memo;    // the Text menu's work buffer, holding the last result
    QString Global_Hotkey;    // portable text, empty when off; kept even while another holds it
    QString Paste_Keystroke;  // "Ctrl+V" or "Shift+Insert", as the check marks show

    MainFormContext context_;
    LegacyMigrationState legacy_migration_;
    ProgramWindows windows_{*this};
    bool shown_once_ = false;
    bool closing_unattended_ = false;
    bool close_in_progress_ = false;
    // Where the focus is, as last reported: on the main window, on another of the program's
    // windows (a dialog or message box), or elsewhere; and whether the main window last took
    // it from one of the program's own windows.
    bool focus_is_on_main_window_ = false;
    bool focus_is_in_program_ = false;
    bool focus_came_from_own_window_ = false;
    // While the start-up runs, the settings file as it read it once for all of its steps.
    const IniFile* start_settings_ = nullptr;
    bool text_command_running_ = false;
    // The outer position the start gave the window, which is what is kept where the window
    // cannot learn its own.
    QPoint start_position_;
    WindowSizing sizing_;
    GridView view_ = GridView::Buttons15;
    NativeKeyEvents* native_key_events_ = nullptr;
    // Made on the first Find, with the index it searches.
    SnippetSearch* snippet_search_ = nullptr;
    TFind_Snippet_Form* find_snippet_form_ = nullptr;
};

}  // namespace zd

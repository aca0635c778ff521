#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QTimer>
#include <initializer_list>
#include <new>
#include <vector>

#include "core/app_error.h"
#include "core/arrangement_modes.h"
#include "core/change_history.h"
#include "core/legacy_migration.h"
#include "core/palette_model.h"
#include "core/window_placement.h"
#include "gui/clipboard_text_runner.h"
#include "gui/command_table.h"
#include "gui/grid_font.h"
#include "gui/main_window_context.h"
#include "gui/program_windows.h"
#include "gui/window_sizing.h"

namespace zd {

class ButtonGridView;
class DesktopIntegration;
class FocusOrigin;
class IniFile;
class OutsideChangeWatch;
class SecretCopyKeeper;
class SnippetSearch;
class FindSnippetDialog;

// The main window: it owns the palette model, the grid view, the command table, the desktop
// integration, the sizing and the program's other windows, wires them together, and runs the
// start and the close. The rules live in its collaborators.
class MainWindow final : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(MainWindowContext context);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // A close with nobody to answer (log-out, a termination signal): a failed save is
    // reported on the standard error stream and the window closes all the same.
    void close_unattended();
    // The start runs before the window first reaches the screen (see main_window_start.cpp).
    void setVisible(bool visible) override;

    // Read-only views of the collaborators, which only the window's own commands change.
    const MainWindowContext& context() const { return context_; }
    const PaletteModel& model() const { return model_; }
    ButtonGridView& grid() const { return *grid_; }
    const CommandTable& commands() const { return *commands_; }
    const DesktopIntegration& desktop() const { return *desktop_; }
    const SecretCopyKeeper& secret_copies() const { return *secret_copies_; }
    WindowSizing& sizing() { return sizing_; }
    ProgramWindows& program_windows() { return windows_; }
    bool starting_up() const { return starting_up_; }
    bool start_up_timer_running() const { return start_up_timer_.isActive(); }
    const GridFont& kept_font() const { return kept_font_; }
    const std::string& work_text() const { return text_runner_.last_result(); }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void wire();
    void run_command(const CommandRow& row);
    // Every event handler runs through this: an AppError ends the handler and is shown in the
    // application error box, and so does running out of memory.
    template <typename Handler>
    void guarded(Handler&& handler) {
        try {
            handler();
        } catch (const AppError& error) {
            show_error(error.what());
        } catch (const std::bad_alloc&) {
            show_error(not_enough_memory_message(kUnnamedTask));
        }
    }
    void show_error(const std::string& message);

    // Start and close (main_window_start.cpp).
    void start();
    void start_after_activation();
    void start_up_timer_elapsed();
    void read_start_settings(const IniFile& settings);
    void save_settings();
    // Reports a failed save at close and tells whether to close all the same.
    bool close_after_failed_save(const std::string& failure);

    // The grid (main_window_grid.cpp).
    void refresh_grid(const IniFile* settings = nullptr);
    void set_view(GridView view, const IniFile* settings = nullptr);
    void page(PagingCommand command);
    void commit_group_name();
    void jump_to_group();
    // Pages the grid so that `slot` is on screen and gives its button the focus; its index.
    int show_slot(int slot);
    void find_snippet();

    // The slots behind the buttons (main_window_slots.cpp).
    void copy_slot(int index);
    void set_up_slot(int index);
    void erase_slot(int index);
    void exchange_slots(int source_index, int target_index);
    void store_definition(int index, const std::string& typed_name, const std::string& text,
                          bool secret);
    // Tells the find index that the program wrote these slots, when it is in use.
    void note_slots_written(std::initializer_list<int> written);

    // The history of changes (main_window_history.cpp).
    // Keeps the slots as they are before a change; false when the history could not keep them
    // and the user chose not to go ahead.
    bool keep_before_change(ChangeKind kind, const std::vector<int>& slot_numbers);
    void undo_last_change();
    void show_history();
    // Puts an entry's slots back, itself kept as a change of `kind`; false when it did not.
    bool put_back(const HistoryEntry& entry, ChangeKind kind);
    // Another program changed the data folder: the grid and the find index read it again.
    void show_outside_changes();

    // Modes and fonts (main_window_modes.cpp).
    void toggle_mode(ArrangementMode mode);
    void change_font();
    void change_font_colour();
    // The button font the settings file keeps: while a mode shows the buttons struck out,
    // the kept font at the size the buttons now have.
    GridFont font_to_save() const;
    void set_always_on_top(bool on_top);
    void set_paste_keystroke(PasteKeystroke keystroke);
    void set_secret_clear_delay(SecretClearDelay delay);

    MainWindowContext context_;
    PaletteModel model_;
    ButtonGridView* grid_;
    CommandTable* commands_;
    DesktopIntegration* desktop_;
    FocusOrigin* focus_origin_;
    WindowSizing sizing_;
    ProgramWindows windows_;
    ChangeHistory history_;
    OutsideChangeWatch* outside_changes_;
    SecretCopyKeeper* secret_copies_;
    ClipboardTextRunner text_runner_;
    LegacyMigrationState legacy_migration_;
    QTimer start_up_timer_;
    GridFont kept_font_;
    bool starting_up_ = false;
    bool dont_show_drag_notice_ = false;
    bool dont_show_erase_notice_ = false;
    bool shown_once_ = false;
    bool closing_unattended_ = false;
    bool close_in_progress_ = false;
    // The outer position the start gave the window, which is what is kept where the window
    // cannot learn its own.
    QPoint start_position_;
    // Made on the first Find, with the index it searches.
    SnippetSearch* snippet_search_ = nullptr;
    FindSnippetDialog* find_form_ = nullptr;
};

}  // namespace zd

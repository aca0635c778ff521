#pragma once

#include <QObject>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/grid_paging.h"
#include "core/hotkey_chord.h"
#include "core/settings_keys.h"

class QAction;
class QMenu;
class QMenuBar;

namespace zd {

class IniFile;
class StoredValues;

// Every command of the menu bar.
enum class Command {
    AutoMinimise,
    AlwaysOnTop,
    AutoRun,
    MinimiseOnStart,
    DragMoveMode,
    EraseMode,
    ChangeFont,
    ChangeFontColour,
    JumpToGroup,
    View15,
    View30,
    View45,
    View60,
    Exit,
    Sort,
    WordWrap,
    WordWrapAndPrefix,
    UpperCase,
    LowerCase,
    TitleCase,
    FindSnippet,
    GlobalHotkey,
    PasteAfterPress,
    PasteWithCtrlV,
    PasteWithShiftInsert,
    ViewReadme,
    ViewCatalog,
    About,
};

// One line of the menu bar: a menu, an item of the menu above it, or a separator there; or a
// submenu of the menu above, which holds the items after it up to the next menu. An item
// whose check mark the settings file keeps names its key.
struct CommandRow {
    enum class Kind { Menu, Submenu, Item, Separator };
    Kind kind;
    const char* caption;
    const char* name;
    Command command = Command::Exit;
    bool checkable = false;
    // A key that runs the item from the main window, in QKeySequence's portable form.
    const char* shortcut = nullptr;
    std::optional<settings::BoolKey> stored = std::nullopt;
    // The view an item shows.
    std::optional<GridView> view = std::nullopt;
};

// The menu bar built from its table: it owns the actions and tells which command the user
// picked. A checkable item's mark is left to the command, which decides it.
class CommandTable final : public QObject {
    Q_OBJECT

  public:
    CommandTable(QMenuBar& menu_bar, std::span<const CommandRow> rows);
    // The main window's menu bar.
    static std::span<const CommandRow> main_menu();

    QAction& action(Command command) const;
    bool checked(Command command) const;
    void set_checked(Command command, bool on);
    // The item of a view.
    static Command view_command(GridView view);
    // The keys the window takes for itself: Alt with a menu's marked letter, and the items'
    // shortcuts.
    std::vector<HotkeyChord> program_keys() const;

    // The check marks the settings file keeps, read at start and given back at close.
    void read_options(const IniFile& settings);
    void store_options(StoredValues& stored) const;

  signals:
    void triggered(zd::Command command);

  private:
    QAction* add_item(QMenu& menu, const CommandRow& row);

    std::span<const CommandRow> rows_;
    std::vector<std::pair<Command, QAction*>> actions_;
};

}  // namespace zd

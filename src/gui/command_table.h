#pragma once

#include <QObject>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/grid_paging.h"
#include "core/hotkey_chord.h"
#include "core/paste_keystroke.h"
#include "core/secret_clear_delay.h"
#include "core/settings_keys.h"
#include "core/text_command.h"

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
    ShowView,
    Exit,
    TransformClipboard,
    FindSnippet,
    UndoLastChange,
    ShowHistory,
    GlobalHotkey,
    PasteAfterPress,
    ChoosePasteKeystroke,
    ChooseSecretClearDelay,
    ViewReadme,
    ViewCatalog,
    About,
};

// One line of the menu bar: a menu, an item of the menu above it, or a separator there; or a
// submenu of the menu above, which holds the items after it up to the next menu. An item
// whose check mark the settings file keeps names its key; items of one command that differ in
// what they choose (a view, a transform, a keystroke, a delay) name their choice.
struct CommandRow {
    enum class Kind { Menu, Submenu, Item, Separator };
    using Choice =
        std::variant<std::monostate, GridView, TextCommand, PasteKeystroke, SecretClearDelay>;
    Kind kind;
    const char* caption;
    const char* name;
    Command command = Command::Exit;
    bool checkable = false;
    // A key that runs the item from the main window, in QKeySequence's portable form.
    const char* shortcut = nullptr;
    std::optional<settings::BoolKey> stored = std::nullopt;
    Choice choice = {};
};

// The menu bar built from its table: it owns the actions and tells which command the user
// picked. A checkable item's mark is left to the command, which decides it.
class CommandTable final : public QObject {
    Q_OBJECT

  public:
    CommandTable(QMenuBar& menu_bar, std::span<const CommandRow> rows);
    // The main window's menu bar.
    static std::span<const CommandRow> main_menu();

    // The item of a command that has one.
    QAction& action(Command command) const;
    bool checked(Command command) const;
    void set_checked(Command command, bool on);
    // Among the items that choose one of the same kind, the mark on `choice` alone.
    void check_choice(const CommandRow::Choice& choice);
    bool choice_checked(const CommandRow::Choice& choice) const;
    // The keys the window takes for itself: Alt with a menu's marked letter, and the items'
    // shortcuts.
    std::vector<HotkeyChord> program_keys() const;

    // The check marks the settings file keeps, read at start and given back at close.
    void read_options(const IniFile& settings);
    void store_options(StoredValues& stored) const;

  signals:
    void triggered(const zd::CommandRow* row);

  private:
    QAction* add_item(QMenu& menu, const CommandRow& row);

    std::span<const CommandRow> rows_;
    std::vector<std::pair<const CommandRow*, QAction*>> actions_;
};

}  // namespace zd

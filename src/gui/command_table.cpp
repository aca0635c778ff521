/*
 * Describes the main menu as one constant table of rows and builds the menu bar from it. A Menu
 * row opens a top-level menu, a Submenu row opens a menu inside the last top-level menu, and
 * separators and items go into whichever was opened last. Each item's action is kept beside a
 * pointer to its row, and every later lookup, check, read and store walks those pairs. Choosing an
 * item emits triggered with its row, so the receiver reads command, choice and setting from the
 * table. The rows must outlive the table, as kMainMenu does.
 */
#include "gui/command_table.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "core/ini_file.h"
#include "core/stored_values.h"

namespace zd {
namespace {

using Row = CommandRow;

// Rows are built positionally: kind, caption, name, command, checkable, shortcut, stored setting,
// choice. Each helper leaves the fields after the ones it gives at their defaults.
constexpr Row menu(const char* caption, const char* name) {
    return {Row::Kind::Menu, caption, name};
}

constexpr Row submenu(const char* caption, const char* name) {
    return {Row::Kind::Submenu, caption, name};
}

// Separators have no caption, and most also have the empty default name.
constexpr Row separator(const char* name = "") {
    return {Row::Kind::Separator, "", name};
}

constexpr Row item(const char* caption, const char* name, Command command) {
    return {Row::Kind::Item, caption, name, command};
}

// Checkable but not kept in the settings file; the command that runs decides the mark.
constexpr Row check_item(const char* caption, const char* name, Command command) {
    return {Row::Kind::Item, caption, name, command, true};
}

// A check mark the settings file keeps under the item's own name.
constexpr Row option(const char* caption, const char* name, Command command, bool fallback) {
    return {
        Row::Kind::Item, caption, name, command, true, nullptr, settings::BoolKey{name, fallback}};
}

// Several items share Command::ShowView, and their GridView choice tells them apart. Each view
// item's mark is also kept in the settings under the item's name.
constexpr Row view_item(const char* caption, const char* name, GridView view, bool fallback) {
    return {Row::Kind::Item,
            caption,
            name,
            Command::ShowView,
            true,
            nullptr,
            settings::BoolKey{name, fallback},
            view};
}

// Not checkable, because a transform acts once on the clipboard and has no state to show.
constexpr Row transform_item(const char* caption, const char* name, TextCommand transform) {
    return {Row::Kind::Item, caption, name,         Command::TransformClipboard,
            false,           nullptr, std::nullopt, transform};
}

// Keystroke and delay items are checkable choices that are not stored under their own names;
// check_choice keeps one mark per group.
constexpr Row keystroke_item(const char* caption, const char* name, PasteKeystroke keystroke) {
    return {Row::Kind::Item, caption,      name,     Command::ChoosePasteKeystroke, true,
            nullptr,         std::nullopt, keystroke};
}

constexpr Row delay_item(const char* caption, const char* name, SecretClearDelay delay) {
    return {Row::Kind::Item, caption,      name, Command::ChooseSecretClearDelay, true,
            nullptr,         std::nullopt, delay};
}

// Like item, plus a shortcut text that add_item turns into a QKeySequence and program_keys into a
// HotkeyChord.
constexpr Row shortcut_item(const char* caption, const char* name, Command command,
                            const char* shortcut) {
    Row row = item(caption, name, command);
    row.shortcut = shortcut;
    return row;
}

// Row order is the menu layout: each row belongs to the last Menu or Submenu above it, and the
// first row must be a Menu. Of the four view items only the 15-button view falls back to checked,
// so settings without these keys start in that view.
constexpr Row kMainMenu[] = {
    menu("&File", "File1"),
    option("&Auto-Minimise after Button Press", "AutoMinimise_after_ButtonPress_Option",
           Command::AutoMinimise, false),
    option("Always on Top", "Always_on_Top_Option", Command::AlwaysOnTop, false),
    option("Auto-Run at Windows Startup", "Auto_Run_at_Windows_Startup_Option", Command::AutoRun,
           false),
    option("Minimise Application On Start-Up", "Minimise_Application_On_StartUp_Option",
           Command::MinimiseOnStart, false),
    separator(),
    check_item("&Button Drag / Move Mode", "Button_DragMove_Mode_Option", Command::DragMoveMode),
    check_item("Erase Button Mode", "Erase_Button_Mode_Option", Command::EraseMode),
    separator(),
    item("&Change Button Font", "Change_Button_Font_Option", Command::ChangeFont),
    item("Change Button Font Colour", "Change_Button_Font_Colour_Option",
         Command::ChangeFontColour),
    separator(),
    item("Jump to Button Group", "Jump_To_Button_Group_Option", Command::JumpToGroup),
    separator(),
    view_item("View 15 Buttons at a time : 1 column", "View_15_Buttons_Option", GridView::Buttons15,
              true),
    view_item("View 30 Buttons at a time : 2 columns", "View_30_Buttons_Option",
              GridView::Buttons30, false),
    view_item("View 45 Buttons at a time : 3 columns", "View_45_Buttons_Option",
              GridView::Buttons45, false),
    view_item("View 60 Buttons at a time : 4 columns", "View_60_Buttons_Option",
              GridView::Buttons60, false),
    separator(),
    item("E&xit", "ExitOption", Command::Exit),

    menu("Text", "Text1"),
    transform_item("Sort Clipboard Text", "SortClipboardText1", TextCommand::Sort),
    separator(),
    transform_item("WordWrap Clipboard Text", "WordWrap_Clipboard_Text_Option",
                   TextCommand::WordWrap),
    transform_item("WordWrap and '>' Prefix Clipboard Text",
                   "WordWrap_And_Prefix_Clipboard_Text_Option", TextCommand::WordWrapAndPrefix),
    separator(),
    transform_item("UPPERCASE Clipboard Text", "UPPERCASE_Clipboard_Text_Option",
                   TextCommand::UpperCase),
    transform_item("Lowercase Clipboard Text", "lowercase_Clipboard_Text_Option",
                   TextCommand::LowerCase),
    transform_item("Titlecase Clipboard Text", "Titlecase_Clipboard_Text_Option",
                   TextCommand::TitleCase),

    menu("&Tools", "Tools1"),
    shortcut_item("&Find Snippet ...", "Find_Snippet_Option", Command::FindSnippet, "Ctrl+F"),
    shortcut_item("Undo Last Change", "Undo_Last_Change_Option", Command::UndoLastChange, "Ctrl+Z"),
    item("History ...", "History_Option", Command::ShowHistory),
    separator(),
    item("&Global Hotkey ...", "Global_Hotkey_Option", Command::GlobalHotkey),
    option("&Paste after Button Press", "Paste_After_Button_Press_Option", Command::PasteAfterPress,
           false),
    submenu("Paste &Keystroke", "Paste_Keystroke_Option"),
    keystroke_item("Ctrl+V", "Paste_Keystroke_Ctrl_V_Option", PasteKeystroke::CtrlV),
    keystroke_item("Shift+Insert", "Paste_Keystroke_Shift_Insert_Option",
                   PasteKeystroke::ShiftInsert),
    submenu("Clear &Secret Copies after ...", "Secret_Clear_Option"),
    delay_item("15 Seconds", "Secret_Clear_15_Seconds_Option", SecretClearDelay{15}),
    delay_item("30 Seconds", "Secret_Clear_30_Seconds_Option", SecretClearDelay{30}),
    delay_item("1 Minute", "Secret_Clear_1_Minute_Option", SecretClearDelay{60}),
    delay_item("Never", "Secret_Clear_Never_Option", kNeverClearSecretCopies),

    menu("&Help", "HelpMenu"),
    item("&View Readme file", "View_Readme_file_Option", Command::ViewReadme),
    item("View &Shareware Catalog", "View_Shareware_Catalog_Option", Command::ViewCatalog),
    separator("N1"),
    item("&About", "AboutOption", Command::About),
};

}  // namespace

// The span views a static array, so the rows, and the pointers kept into them, stay valid for the
// whole run.
std::span<const CommandRow> CommandTable::main_menu() {
    return kMainMenu;
}

// The table is a child of the menu bar, so Qt deletes it with the bar.
CommandTable::CommandTable(QMenuBar& menu_bar, std::span<const CommandRow> rows)
    : QObject(&menu_bar), rows_(rows) {
    // top is the last top-level menu and menu is where the next rows go. Both start null, which is
    // why the rows must open with a Menu row.
    QMenu* top = nullptr;
    QMenu* menu = nullptr;
    for (const CommandRow& row : rows_) {
        switch (row.kind) {
            case CommandRow::Kind::Menu:
                top = menu = menu_bar.addMenu(QString::fromLatin1(row.caption));
                menu->setObjectName(QString::fromLatin1(row.name));
                break;
            case CommandRow::Kind::Submenu:
                menu = top->addMenu(QString::fromLatin1(row.caption));
                menu->setObjectName(QString::fromLatin1(row.name));
                // The submenu and the action that shows it in its parent both carry the row's
                // name, so either can be found by object name.
                menu->menuAction()->setObjectName(QString::fromLatin1(row.name));
                break;
            case CommandRow::Kind::Separator:
                menu->addSeparator()->setObjectName(QString::fromLatin1(row.name));
                break;
            case CommandRow::Kind::Item:
                // Only items are remembered, in table order, and this is the order in which every
                // lookup below searches.
                actions_.emplace_back(&row, add_item(*menu, row));
                break;
        }
    }
}

QAction* CommandTable::add_item(QMenu& menu, const CommandRow& row) {
    QAction* action = menu.addAction(QString::fromLatin1(row.caption));
    action->setObjectName(QString::fromLatin1(row.name));
    action->setCheckable(row.checkable);
    if (row.shortcut != nullptr) {
        action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
    }
    // Qt flips a checkable item's mark before the command runs; the command decides the mark
    // itself, so the flip is undone first.
    connect(action, &QAction::triggered, this, [this, action, &row] {
        if (action->isCheckable()) {
            action->setChecked(!action->isChecked());
        }
        // row refers into the table, not to a copy, so the emitted pointer equals the one kept in
        // actions_.
        emit triggered(&row);
    });
    return action;
}

// Gives the first item with this command, and the command must belong to an item row. For a shared
// command this is the first of its rows: the 15-button view for ShowView, and Sort for
// TransformClipboard.
QAction& CommandTable::action(Command command) const {
    const auto found = std::ranges::find_if(
        actions_, [command](const auto& entry) { return entry.first->command == command; });
    return *found->second;
}

// Rows whose choice holds the same alternative are checked exactly when their choice equals it,
// and rows with other kinds of choice keep their marks. Example: PasteKeystroke::ShiftInsert
// unchecks Ctrl+V and checks Shift+Insert, while the view and delay rows are untouched.
void CommandTable::check_choice(const CommandRow::Choice& choice) {
    for (const auto& [row, action] : actions_) {
        if (row->choice.index() == choice.index()) {
            action->setChecked(row->choice == choice);
        }
    }
}

// True when an item with exactly this choice is checked; a choice that no row carries gives false.
bool CommandTable::choice_checked(const CommandRow::Choice& choice) const {
    return std::ranges::any_of(actions_, [&choice](const auto& entry) {
        return entry.first->choice == choice && entry.second->isChecked();
    });
}

// Collects the program's own key combinations: Alt with the upper-cased letter after the ampersand
// in each top-level menu caption, plus each item shortcut that parse_hotkey_chord can read. From
// kMainMenu this gives Alt+F, Alt+T, then the Find and Undo shortcuts, then Alt+H; Text has no
// ampersand and adds nothing.
std::vector<HotkeyChord> CommandTable::program_keys() const {
    std::vector<HotkeyChord> keys;
    for (const CommandRow& row : rows_) {
        const std::string_view caption = row.caption;
        const auto marker = caption.find('&');
        // Ampersands in submenu and item captions are ignored, and an ampersand with no character
        // after it adds nothing.
        if (row.kind == CommandRow::Kind::Menu && marker != std::string_view::npos &&
            marker + 1 < caption.size()) {
            const QString letter = QString::fromLatin1(caption.substr(marker + 1, 1)).toUpper();
            keys.push_back({.alt = true, .key = letter.toStdString()});
        }
        if (row.shortcut != nullptr) {
            if (auto chord = parse_hotkey_chord(row.shortcut)) {
                keys.push_back(std::move(*chord));
            }
        }
    }
    return keys;
}

bool CommandTable::checked(Command command) const {
    return action(command).isChecked();
}

void CommandTable::set_checked(Command command, bool on) {
    action(command).setChecked(on);
}

// Only rows with a stored key are touched. Each mark is read from the settings section under the
// row's name, with the row's fallback as the default.
void CommandTable::read_options(const IniFile& settings) {
    for (const auto& [row, action] : actions_) {
        if (row->stored) {
            action->setChecked(
                settings.read_bool(settings::kSection, row->stored->name, row->stored->fallback));
        }
    }
}

// Writes each stored row's current mark under the same name that read_options reads it from.
void CommandTable::store_options(StoredValues& stored) const {
    for (const auto& [row, action] : actions_) {
        if (row->stored) {
            stored.set_bool(row->stored->name, action->isChecked());
        }
    }
}

}  // namespace zd

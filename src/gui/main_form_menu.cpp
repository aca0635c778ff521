/*
 * Builds the main window's menu bar from one static table of rows, read top to bottom. A Menu row
 * opens a new top-level menu, and a Submenu row opens a menu under the last top-level one.
 * Separator and Item rows go into whichever of these was opened last. build_menu walks the rows
 * once; for each item, add_menu_item creates the QAction, stores it in the member the row points
 * to, and connects it to the row's handler. keyPressEvent opens a top-level menu by its Alt
 * mnemonic when the menu bar did not take the key itself.
 */
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <optional>
#include <type_traits>
#include <variant>

#include "core/grid_paging.h"

#include "gui/main_form.h"
#include "gui/main_form_guard.h"

namespace zd {

// One line of the menu bar: a menu, an item of the menu above it, or a separator there; or a
// submenu of the menu above, which holds the items after it up to the next menu.
struct TMainForm1::MenuRow {
    enum class Kind { Menu, Submenu, Item, Separator };
    using Handler = std::variant<void (TMainForm1::*)(), void (TMainForm1::*)(QAction*)>;
    Kind kind;
    // Shown text, read as Latin-1; an '&' marks the letter that becomes the Alt mnemonic, which
    // keyPressEvent also matches against.
    const char* caption;
    // Becomes the object name of the menu, submenu, separator or action made from the row.
    const char* name;
    // Only Item rows use this; the handler, not Qt's own toggle, decides the check mark (see
    // add_menu_item).
    bool checkable = false;
    // Member of the window that receives the item's QAction once it is built; null on every row
    // but items.
    QAction* TMainForm1::*member = nullptr;
    // A handler of either shape: add_menu_item calls the second with the item's own action and the
    // first with nothing. Rows other than items leave it default and never connect it.
    Handler handler{};
    // A view's button count, which its item carries to the handler.
    std::optional<GridView> view;
    // A key that runs the item from the main window, in QKeySequence's portable form.
    const char* shortcut = nullptr;
};

namespace {

using Row = TMainForm1::MenuRow;

// Top-level menu row. Every later Submenu, Separator and Item row up to the next Menu belongs to
// it, so the table must begin with one.
constexpr Row menu(const char* caption, const char* name) {
    return {Row::Kind::Menu, caption, name, false, nullptr, {}, {}, nullptr};
}

constexpr Row submenu(const char* caption, const char* name) {
    return {Row::Kind::Submenu, caption, name, false, nullptr, {}, {}, nullptr};
}

// Only the Help menu's separator is given a name; the others keep the default.
constexpr Row separator(const char* name = "") {
    return {Row::Kind::Separator, "", name, false, nullptr, {}, {}, nullptr};
}

}  // namespace

// The lambdas below only fill Row fields. The table itself is a function-local static, so it is
// built on the first call and each later call returns a span over the same array.
std::span<const TMainForm1::MenuRow> TMainForm1::menu_rows() {
    const auto item = [](const char* caption, const char* name, QAction* TMainForm1::*member,
                         Row::Handler handler) {
        return Row{Row::Kind::Item, caption, name, false, member, handler, {}, nullptr};
    };
    const auto check_item = [&item](const char* caption, const char* name,
                                    QAction* TMainForm1::*member, Row::Handler handler) {
        Row row = item(caption, name, member, handler);
        row.checkable = true;
        return row;
    };
    // All four view rows share one checkable handler. The row's view is what tells them apart,
    // once add_menu_item stores its button count as the action's data.
    const auto view_item = [&check_item](const char* caption, const char* name,
                                         QAction* TMainForm1::*member, GridView view) {
        Row row = check_item(caption, name, member, &TMainForm1::View_15_to_60_Buttons_OptionClick);
        row.view = view;
        return row;
    };
    // Only the Find Snippet row uses this, with Ctrl+F.
    const auto shortcut_item = [&item](const char* caption, const char* name,
                                       QAction* TMainForm1::*member, Row::Handler handler,
                                       const char* shortcut) {
        Row row = item(caption, name, member, handler);
        row.shortcut = shortcut;
        return row;
    };
    // Row order is menu-bar order. The two Paste Keystroke rows follow their Submenu row, so they
    // land in that submenu; the Help Menu row after them is what returns to the top level.
    static const Row rows[] = {
        menu("&File", "File1"),
        check_item("&Auto-Minimise after Button Press", "AutoMinimise_after_ButtonPress_Option",
                   &TMainForm1::AutoMinimise_after_ButtonPress_Option,
                   &TMainForm1::AutoMinimise_after_ButtonPress_OptionClick),
        check_item("Always on Top", "Always_on_Top_Option", &TMainForm1::Always_on_Top_Option,
                   &TMainForm1::Toggle_Always_On_Top),
        check_item("Auto-Run at Windows Startup", "Auto_Run_at_Windows_Startup_Option",
                   &TMainForm1::Auto_Run_at_Windows_Startup_Option,
                   &TMainForm1::Auto_Run_at_Windows_Startup_OptionClick),
        check_item("Minimise Application On Start-Up", "Minimise_Application_On_StartUp_Option",
                   &TMainForm1::Minimise_Application_On_StartUp_Option,
                   &TMainForm1::Minimise_Application_On_StartUp_OptionClick),
        separator(),
        check_item("&Button Drag / Move Mode", "Button_DragMove_Mode_Option",
                   &TMainForm1::Button_DragMove_Mode_Option,
                   &TMainForm1::Button_DragMove_Mode_OptionClick),
        check_item("Erase Button Mode", "Erase_Button_Mode_Option",
                   &TMainForm1::Erase_Button_Mode_Option,
                   &TMainForm1::Erase_Button_Mode_OptionClick),
        separator(),
        item("&Change Button Font", "Change_Button_Font_Option",
             &TMainForm1::Change_Button_Font_Option, &TMainForm1::Change_Button_Font_OptionClick),
        item("Change Button Font Colour", "Change_Button_Font_Colour_Option",
             &TMainForm1::Change_Button_Font_Colour_Option,
             &TMainForm1::Change_Button_Font_Colour_OptionClick),
        separator(),
        item("Jump to Button Group", "Jump_To_Button_Group_Option",
             &TMainForm1::Jump_To_Button_Group_Option,
             &TMainForm1::Jump_To_Button_Group_OptionClick),
        separator(),
        view_item("View 15 Buttons at a time : 1 column", "View_15_Buttons_Option",
                  &TMainForm1::View_15_Buttons_Option, GridView::Buttons15),
        view_item("View 30 Buttons at a time : 2 columns", "View_30_Buttons_Option",
                  &TMainForm1::View_30_Buttons_Option, GridView::Buttons30),
        view_item("View 45 Buttons at a time : 3 columns", "View_45_Buttons_Option",
                  &TMainForm1::View_45_Buttons_Option, GridView::Buttons45),
        view_item("View 60 Buttons at a time : 4 columns", "View_60_Buttons_Option",
                  &TMainForm1::View_60_Buttons_Option, GridView::Buttons60),
        separator(),
        item("E&xit", "ExitOption", &TMainForm1::ExitOption, &TMainForm1::ExitOptionClick),

        menu("Text", "Text1"),
        item("Sort Clipboard Text", "SortClipboardText1", &TMainForm1::SortClipboardText1,
             &TMainForm1::SortClipboardText1Click),
        separator(),
        item("WordWrap Clipboard Text", "WordWrap_Clipboard_Text_Option",
             &TMainForm1::WordWrap_Clipboard_Text_Option,
             &TMainForm1::WordWrap_Clipboard_Text_OptionClick),
        item("WordWrap and '>' Prefix Clipboard Text", "WordWrap_And_Prefix_Clipboard_Text_Option",
             &TMainForm1::WordWrap_And_Prefix_Clipboard_Text_Option,
             &TMainForm1::WordWrap_And_Prefix_Clipboard_Text_OptionClick),
        separator(),
        item("UPPERCASE Clipboard Text", "UPPERCASE_Clipboard_Text_Option",
             &TMainForm1::UPPERCASE_Clipboard_Text_Option,
             &TMainForm1::UPPERCASE_Clipboard_Text_OptionClick),
        item("Lowercase Clipboard Text", "lowercase_Clipboard_Text_Option",
             &TMainForm1::lowercase_Clipboard_Text_Option,
             &TMainForm1::lowercase_Clipboard_Text_OptionClick),
        item("Titlecase Clipboard Text", "Titlecase_Clipboard_Text_Option",
             &TMainForm1::Titlecase_Clipboard_Text_Option,
             &TMainForm1::Titlecase_Clipboard_Text_OptionClick),

        menu("&Tools", "Tools1"),
        shortcut_item("&Find Snippet ...", "Find_Snippet_Option", &TMainForm1::Find_Snippet_Option,
                      &TMainForm1::Find_Snippet_OptionClick, "Ctrl+F"),
        separator(),
        item("&Global Hotkey ...", "Global_Hotkey_Option", &TMainForm1::Global_Hotkey_Option,
             &TMainForm1::Global_Hotkey_OptionClick),
        check_item("&Paste after Button Press", "Paste_After_Button_Press_Option",
                   &TMainForm1::Paste_After_Button_Press_Option,
                   &TMainForm1::Paste_After_Button_Press_OptionClick),
        submenu("Paste &Keystroke", "Paste_Keystroke_Option"),
        check_item("Ctrl+V", "Paste_Keystroke_Ctrl_V_Option",
                   &TMainForm1::Paste_Keystroke_Ctrl_V_Option,
                   &TMainForm1::Paste_Keystroke_OptionClick),
        check_item("Shift+Insert", "Paste_Keystroke_Shift_Insert_Option",
                   &TMainForm1::Paste_Keystroke_Shift_Insert_Option,
                   &TMainForm1::Paste_Keystroke_OptionClick),

        menu("&Help", "HelpMenu"),
        item("&View Readme file", "View_Readme_file_Option", &TMainForm1::View_Readme_file_Option,
             &TMainForm1::View_Readme_file_OptionClick),
        item("View &Shareware Catalog", "View_Shareware_Catalog_Option",
             &TMainForm1::View_Shareware_Catalog_Option,
             &TMainForm1::View_Shareware_Catalog_OptionClick),
        separator("N1"),
        item("&About", "AboutOption", &TMainForm1::AboutOption, &TMainForm1::AboutOptionClick),
    };
    // The static array outlives every caller, so the returned span stays valid.
    return rows;
}

void TMainForm1::build_menu() {
    // top is the last top-level menu, where Submenu rows attach. menu is where separators and
    // items go, and it is null until the first Menu row.
    QMenu* top = nullptr;
    QMenu* menu = nullptr;
    for (const MenuRow& row : menu_rows()) {
        switch (row.kind) {
            case MenuRow::Kind::Menu:
                // A new top-level menu also ends any open submenu, since both pointers move to it.
                top = menu = menuBar()->addMenu(QString::fromLatin1(row.caption));
                menu->setObjectName(QString::fromLatin1(row.name));
                break;
            case MenuRow::Kind::Submenu:
                // Attached to top, not to menu, so a submenu that follows another submenu becomes
                // its sibling, never its child.
                menu = top->addMenu(QString::fromLatin1(row.caption));
                menu->setObjectName(QString::fromLatin1(row.name));
                // The action that shows the submenu inside its parent gets the same name as the
                // menu itself.
                menu->menuAction()->setObjectName(QString::fromLatin1(row.name));
                break;
            case MenuRow::Kind::Separator:
                menu->addSeparator()->setObjectName(QString::fromLatin1(row.name));
                break;
            case MenuRow::Kind::Item:
                // For example, the Exit row stores its action in ExitOption.
                this->*row.member = add_menu_item(*menu, row);
                break;
        }
    }
}

// Creates the action and applies the row's flags, view data and shortcut. It then connects
// triggered to the row's handler and returns the action for build_menu to store.
QAction* TMainForm1::add_menu_item(QMenu& menu, const MenuRow& row) {
    QAction* action = menu.addAction(QString::fromLatin1(row.caption));
    action->setObjectName(QString::fromLatin1(row.name));
    action->setCheckable(row.checkable);
    if (row.view) {
        // The view itself is not stored; only its button count reaches the action, through
        // QAction::data.
        action->setData(button_count(*row.view));
    }
    if (row.shortcut != nullptr) {
        // QKeySequence parses the portable text, so "Ctrl+F" reads the same on every platform.
        // Qt's default shortcut context makes it act while the main window is active.
        action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
    }
    // Qt flips a checkable item's mark before its handler runs; the handlers decide the mark
    // themselves, so the flip is undone first.
    connect(action, &QAction::triggered, this, [this, action, handler = row.handler] {
        if (action->isCheckable()) {
            // For example, when a checked item is clicked, Qt unchecks it and this line checks it
            // again; the handler then sets the mark it wants.
            action->setChecked(!action->isChecked());
        }
        guarded([&] {
            std::visit(
                [&](auto method) {
                    // Picked at compile time for each alternative of the variant: a method that
                    // takes QAction* receives the triggered action, and any other method is called
                    // with no argument.
                    if constexpr (std::is_invocable_v<decltype(method), TMainForm1&, QAction*>) {
                        (this->*method)(action);
                    } else {
                        (this->*method)();
                    }
                },
                handler);
        });
    });
    return action;
}

// The menu bar takes its Alt keys as shortcuts, but only while the window is the active one;
// after a dialog closes without a window manager it may not be, and the key arrives here.
void TMainForm1::keyPressEvent(QKeyEvent* event) {
    // Only Alt combinations are looked at. Every other key, and any Alt key that matches no menu,
    // goes on to QMainWindow.
    if (event->modifiers().testFlag(Qt::AltModifier)) {
        // For example, Alt+F: the pressed key joined to Alt, to compare with the sequence that
        // QKeySequence::mnemonic derives from a caption such as "&File".
        const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(event->key())));
        for (QAction* entry : menuBar()->actions()) {
            // A caption without an '&', such as "Text", gives an empty sequence and never matches.
            if (QKeySequence::mnemonic(entry->text()) == pressed && entry->menu() != nullptr) {
                menuBar()->setActiveAction(entry);
                // As the shortcut opens it: ready for the arrow keys on its first item.
                entry->menu()->setActiveAction(entry->menu()->actions().value(0));
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace zd

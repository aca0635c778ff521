#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "gui/main_form.h"
#include "gui/main_form_guard.h"

namespace zd {

QAction* TMainForm1::add_option(QMenu* menu, const char* caption, const char* name,
                                bool checkable) {
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    return action;
}

void TMainForm1::build_menu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    AutoMinimise_after_ButtonPress_Option = add_option(
        file, "&Auto-Minimise after Button Press", "AutoMinimise_after_ButtonPress_Option", true);
    Always_on_Top_Option = add_option(file, "Always on Top", "Always_on_Top_Option", true);
    Auto_Run_at_Windows_Startup_Option =
        add_option(file, "Auto-Run at Windows Startup", "Auto_Run_at_Windows_Startup_Option", true);
    Minimise_Application_On_StartUp_Option = add_option(
        file, "Minimise Application On Start-Up", "Minimise_Application_On_StartUp_Option", true);
    file->addSeparator();
    Button_DragMove_Mode_Option =
        add_option(file, "&Button Drag / Move Mode", "Button_DragMove_Mode_Option", true);
    Erase_Button_Mode_Option =
        add_option(file, "Erase Button Mode", "Erase_Button_Mode_Option", true);
    file->addSeparator();
    Change_Button_Font_Option =
        add_option(file, "&Change Button Font", "Change_Button_Font_Option", false);
    Change_Button_Font_Colour_Option =
        add_option(file, "Change Button Font Colour", "Change_Button_Font_Colour_Option", false);
    file->addSeparator();
    Jump_To_Button_Group_Option =
        add_option(file, "Jump to Button Group", "Jump_To_Button_Group_Option", false);
    file->addSeparator();
    View_15_Buttons_Option =
        add_option(file, "View 15 Buttons at a time : 1 column", "View_15_Buttons_Option", true);
    View_30_Buttons_Option =
        add_option(file, "View 30 Buttons at a time : 2 columns", "View_30_Buttons_Option", true);
    View_45_Buttons_Option =
        add_option(file, "View 45 Buttons at a time : 3 columns", "View_45_Buttons_Option", true);
    View_60_Buttons_Option =
        add_option(file, "View 60 Buttons at a time : 4 columns", "View_60_Buttons_Option", true);
    file->addSeparator();
    ExitOption = add_option(file, "E&xit", "ExitOption", false);

    QMenu* text = menuBar()->addMenu(QStringLiteral("Text"));
    text->setObjectName(QStringLiteral("Text1"));
    SortClipboardText1 = add_option(text, "Sort Clipboard Text", "SortClipboardText1", false);
    text->addSeparator();
    WordWrap_Clipboard_Text_Option =
        add_option(text, "WordWrap Clipboard Text", "WordWrap_Clipboard_Text_Option", false);
    WordWrap_And_Prefix_Clipboard_Text_Option =
        add_option(text, "WordWrap and '>' Prefix Clipboard Text",
                   "WordWrap_And_Prefix_Clipboard_Text_Option", false);
    text->addSeparator();
    UPPERCASE_Clipboard_Text_Option =
        add_option(text, "UPPERCASE Clipboard Text", "UPPERCASE_Clipboard_Text_Option", false);
    lowercase_Clipboard_Text_Option =
        add_option(text, "Lowercase Clipboard Text", "lowercase_Clipboard_Text_Option", false);
    Titlecase_Clipboard_Text_Option =
        add_option(text, "Titlecase Clipboard Text", "Titlecase_Clipboard_Text_Option", false);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    View_Readme_file_Option =
        add_option(help, "&View Readme file", "View_Readme_file_Option", false);
    View_Shareware_Catalog_Option =
        add_option(help, "View &Shareware Catalog", "View_Shareware_Catalog_Option", false);
    help->addSeparator()->setObjectName(QStringLiteral("N1"));
    AboutOption = add_option(help, "&About", "AboutOption", false);

    // Qt flips a checkable item's mark before its handler runs; the handlers decide the mark
    // themselves, so the flip is undone first.
    const auto on = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, [this, action, handler] {
            if (action->isCheckable()) {
                action->setChecked(!action->isChecked());
            }
            guarded(handler);
        });
    };
    on(AutoMinimise_after_ButtonPress_Option,
       [this] { AutoMinimise_after_ButtonPress_OptionClick(); });
    on(Always_on_Top_Option, [this] { Toggle_Always_On_Top(); });
    on(Minimise_Application_On_StartUp_Option,
       [this] { Minimise_Application_On_StartUp_OptionClick(); });
    for (QAction* view : {View_15_Buttons_Option, View_30_Buttons_Option, View_45_Buttons_Option,
                          View_60_Buttons_Option}) {
        on(view, [this, view] { View_15_to_60_Buttons_OptionClick(view); });
    }
    on(ExitOption, [this] { ExitOptionClick(); });
    on(AboutOption, [this] { AboutOptionClick(); });
    on(Auto_Run_at_Windows_Startup_Option, [this] { Auto_Run_at_Windows_Startup_OptionClick(); });
    on(View_Readme_file_Option, [this] { View_Readme_file_OptionClick(); });
    on(View_Shareware_Catalog_Option, [this] { View_Shareware_Catalog_OptionClick(); });
    on(Jump_To_Button_Group_Option, [this] { Jump_To_Button_Group_OptionClick(); });
    on(Button_DragMove_Mode_Option, [this] { Button_DragMove_Mode_OptionClick(); });
    on(Erase_Button_Mode_Option, [this] { Erase_Button_Mode_OptionClick(); });
    on(Change_Button_Font_Option, [this] { Change_Button_Font_OptionClick(); });
    on(Change_Button_Font_Colour_Option, [this] { Change_Button_Font_Colour_OptionClick(); });
    on(SortClipboardText1, [this] { SortClipboardText1Click(); });
    on(WordWrap_Clipboard_Text_Option, [this] { WordWrap_Clipboard_Text_OptionClick(); });
    on(WordWrap_And_Prefix_Clipboard_Text_Option,
       [this] { WordWrap_And_Prefix_Clipboard_Text_OptionClick(); });
    on(UPPERCASE_Clipboard_Text_Option, [this] { UPPERCASE_Clipboard_Text_OptionClick(); });
    on(lowercase_Clipboard_Text_Option, [this] { lowercase_Clipboard_Text_OptionClick(); });
    on(Titlecase_Clipboard_Text_Option, [this] { Titlecase_Clipboard_Text_OptionClick(); });
}

// The menu bar takes its Alt keys as shortcuts, but only while the window is the active one;
// after a dialog closes without a window manager it may not be, and the key arrives here.
void TMainForm1::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers().testFlag(Qt::AltModifier)) {
        const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(event->key())));
        for (QAction* entry : menuBar()->actions()) {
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

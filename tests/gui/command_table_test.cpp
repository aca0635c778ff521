/*
 * Tests the command table that the main menu's rows build on a bare QMenuBar. Each Item row
 * becomes one uniquely named QAction, which reports its own row when triggered. A checked state
 * follows the command, not Qt's automatic toggle. Option marks are read from an ini file and
 * stored back under fixed keys. The program keys gather the menus' Alt letters and the items'
 * shortcuts.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <set>

#include "core/ini_file.h"
#include "core/stored_values.h"
#include "gui/command_table.h"
#include "temp_dir.h"

using zd::Command;
using zd::CommandTable;

// The main menu's table alone, on a menu bar of its own.
class CommandTableTest : public QObject {
    Q_OBJECT

  private slots:
    // Each item is one action named as its row, and a triggered one names its row.
    void every_item_is_one_named_action_of_its_row() {
        QMenuBar bar;
        const CommandTable table(bar, CommandTable::main_menu());
        // The spy must exist before the first trigger. The row pointer it carries is compared by
        // address, which holds only if main_menu() hands back the same rows on every call.
        QSignalSpy triggered(&table, &CommandTable::triggered);
        std::set<QString> names;
        for (const zd::CommandRow& row : CommandTable::main_menu()) {
            // Rows of any other kind make no action, so there is nothing to look up for them.
            if (row.kind != zd::CommandRow::Kind::Item) {
                continue;
            }
            auto* action = bar.findChild<QAction*>(QString::fromLatin1(row.name));
            QVERIFY2(action != nullptr, row.name);
            // insert reports false on a repeat, so two rows resolving to the same action fail
            // here.
            QVERIFY2(names.insert(action->objectName()).second, row.name);
            action->trigger();
            QCOMPARE(triggered.takeFirst().front().value<const zd::CommandRow*>(), &row);
        }
        // Only the bar's top-level entries are counted, not the items inside them.
        QCOMPARE(bar.actions().size(), 4);
        QCOMPARE(table.action(Command::FindSnippet).shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+F")));
    }

    // The command decides the mark: the flip Qt makes before the command runs is undone.
    void a_triggered_item_leaves_its_mark() {
        QMenuBar bar;
        CommandTable table(bar, CommandTable::main_menu());
        // The option starts unchecked. Qt flips it to checked on the trigger, and the table must
        // flip it back.
        bar.findChild<QAction*>(QStringLiteral("Always_on_Top_Option"))->trigger();
        QVERIFY(!table.checked(Command::AlwaysOnTop));
    }

    void stored_marks_are_read_and_given_back_under_their_keys() {
        const zd::testing::TempDir dir;
        // The file turns the 15-button view off, and the 60-button view and paste-after-press on.
        // It leaves Always_on_Top out.
        dir.write("plet.ini",
                  "[plet]\r\nView_15_Buttons_Option=0\r\nView_60_Buttons_Option=1\r\n"
                  "Paste_After_Button_Press_Option=1\r\n");
        QMenuBar bar;
        CommandTable table(bar, CommandTable::main_menu());
        table.read_options(zd::IniFile::open(dir / "plet.ini"));
        QVERIFY(!table.choice_checked(zd::GridView::Buttons15));
        QVERIFY(table.choice_checked(zd::GridView::Buttons60));
        QVERIFY(table.checked(Command::PasteAfterPress));
        // Absent keys take their defaults.
        QVERIFY(!table.checked(Command::AlwaysOnTop));

        table.set_checked(Command::AlwaysOnTop, true);
        // A view checked alone, whatever the file held.
        table.check_choice(zd::GridView::Buttons30);
        QVERIFY(!table.choice_checked(zd::GridView::Buttons60));
        zd::StoredValues stored;
        // The output holds every option key in a fixed order, those absent from the input too.
        // Exactly one view key is 1.
        table.store_options(stored);
        zd::IniFile written = zd::IniFile::open(dir / "out.ini");
        stored.write_to(written);
        written.save();
        QCOMPARE(QString::fromStdString(dir.read("out.ini")),
                 QStringLiteral("[plet]\r\nAutoMinimise_after_ButtonPress_Option=0\r\n"
                                "View_15_Buttons_Option=0\r\nView_30_Buttons_Option=1\r\n"
                                "View_45_Buttons_Option=0\r\nView_60_Buttons_Option=0\r\n"
                                "Always_on_Top_Option=1\r\n"
                                "Auto_Run_at_Windows_Startup_Option=0\r\n"
                                "Minimise_Application_On_StartUp_Option=0\r\n"
                                "Paste_After_Button_Press_Option=1\r\n"));
    }

    // Alt with a menu's marked letter, and the items' shortcuts; "Text" marks no letter.
    void the_program_keys_are_the_menu_keys_and_the_shortcuts() {
        QMenuBar bar;
        const CommandTable table(bar, CommandTable::main_menu());
        std::set<std::string> keys;
        // Each chord is named with its Ctrl and Alt prefixes and then its key. A set is used, so
        // order and repeats do not matter.
        for (const zd::HotkeyChord& chord : table.program_keys()) {
            keys.insert(std::string(chord.ctrl ? "Ctrl+" : "") + (chord.alt ? "Alt+" : "") +
                        chord.key);
        }
        // Alt+F, Alt+T and Alt+H come from the menus; Ctrl+F and Ctrl+Z come from the items.
        QCOMPARE(keys, (std::set<std::string>{"Alt+F", "Alt+T", "Alt+H", "Ctrl+F", "Ctrl+Z"}));
    }
};

QTEST_MAIN(CommandTableTest)
#include "command_table_test.moc"

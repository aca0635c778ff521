/*
 * Tests how the main window starts. It covers which settings are read, how stored view, group,
 * geometry, font and option values become the shown window, how damaged or out-of-range values are
 * repaired, and which parts are built only when first used. Each test writes settings through the
 * fixture, calls start() and inspects the window through its model, sizing and grid accessors. The
 * expected widths fit a column of 175, outer margins of 4 and a gap of 5 between columns.
 */
#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "core/atomic_file.h"
#include "core/ini_file.h"
#include "gui/about_box.h"
#include "gui/button_setup_dialog.h"
#include "gui/dont_show_again_dialog.h"
#include "gui/item_select_dialog.h"
#include "gui/program_windows.h"
#include "main_window_fixture.h"
#include "platform/regular_file_opener.h"
#include "window_titles.h"

using zd::MainWindow;
using zd::testing::action;
using zd::testing::ini;
using zd::testing::MainWindowFixture;
using zd::testing::widget;

namespace {

// Lists the checked view actions in menu order, so a test can tell that exactly one view is
// checked.
QStringList checked_views(const MainWindow& form) {
    QStringList names;
    for (QAction* view :
         {action(form, "View_15_Buttons_Option"), action(form, "View_30_Buttons_Option"),
          action(form, "View_45_Buttons_Option"), action(form, "View_60_Buttons_Option")}) {
        if (view->isChecked()) {
            names << view->objectName();
        }
    }
    return names;
}

}  // namespace

class MainWindowStartupTest : public QObject {
    Q_OBJECT

  private slots:
    void first_start_without_settings_uses_the_defaults() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        QCOMPARE(form.windowTitle(), QString::fromLatin1(zd::testing::kMainWindowTitle));
        QCOMPARE(checked_views(form), QStringList{"View_15_Buttons_Option"});
        QCOMPARE(form.model().column_count(), 1);
        // Defaults for the position, the client width and the outer height.
        QCOMPARE(form.pos(), QPoint(100, 100));
        QCOMPARE(form.sizing().client_width(), 305);
        QCOMPARE(form.sizing().outer_height(), 419);
        QCOMPARE(form.model().first_group(), 1);
        QVERIFY(!form.isMaximized());
        QVERIFY(!action(form, "Always_on_Top_Option")->isChecked());
        QVERIFY(!form.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        for (QAction* option : {action(form, "AutoMinimise_after_ButtonPress_Option"),
                                action(form, "Auto_Run_at_Windows_Startup_Option"),
                                action(form, "Minimise_Application_On_StartUp_Option")}) {
            QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
        }
        const QFont font = form.grid().button(1)->font();
        QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(font.pointSize(), 10);
        QVERIFY(font.bold());
        // The grid font carries its own colour, and the kept font and the name box must use the
        // same font as the buttons.
        QCOMPARE(zd::grid_font_of(*form.grid().button(1)).colour, QColor(0, 0, 128));
        QCOMPARE(form.kept_font().font, font);
        QCOMPARE(widget<QLineEdit>(form, "Button_Group_Name_Edit")->font(), font);
    }

    void the_designed_four_column_layout_is_the_snapshot_base() {
        // The menu bar's height is measured on a default window in its own scope, so the probe is
        // gone before the real window starts.
        int menu_height = 0;
        {
            MainWindowFixture probe;
            MainWindow& form = probe.start();
            menu_height = form.sizing().outer_height() - form.sizing().client_height();
        }
        // The client ends below the fifteenth button: 336 + 22 + 3 = 361 pixels.
        MainWindowFixture fixture(
            ini({"View_15_Buttons_Option=0", "View_60_Buttons_Option=1", "window_ClientWidth=723",
                 "window_Height=" + std::to_string(361 + menu_height)}));
        MainWindow& form = fixture.start();
        // The stored outer height is the client height plus the menu, so the client comes out at
        // exactly 361.
        QCOMPARE(form.sizing().client_height(), 361);
        const auto& snapshot = form.sizing().snapshot();
        QVERIFY(snapshot);
        QCOMPARE(snapshot->client_width, 723);
        QCOMPARE(snapshot->client_height, 361);
        // The header's eight controls, then the buttons.
        QCOMPARE(snapshot->controls.size(), std::size_t{68});
        // Index 8 is the first button, just after the header.
        QVERIFY(snapshot->controls.at(8) == (zd::ControlLayout{4, 175, 28, 22, 10}));
        // Button 60 ends the fourth column's fifteenth row: x = 4 + 3 * (175 + 5) = 544 and y = 28
        // + 14 * 22 = 336.
        QCOMPARE(form.grid().button(60)->geometry(), QRect(544, 336, 175, 22));
    }

    void view_keys_choose_the_view_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("width");
        // With View_15 off and no other view set, the window falls back to four columns. Where two
        // views are set, the smaller one wins. The widths follow 8 + 175 * c + 5 * (c - 1): 183,
        // 363, 543 and 723 for one to four columns.
        QTest::newRow("none set") << "View_15_Buttons_Option=0"
                                  << "View_60_Buttons_Option" << 723;
        QTest::newRow("30 and 60") << "View_15_Buttons_Option=0|View_30_Buttons_Option=1|"
                                      "View_60_Buttons_Option=1"
                                   << "View_30_Buttons_Option" << 363;
        QTest::newRow("15 and 45") << "View_45_Buttons_Option=1"
                                   << "View_15_Buttons_Option" << 183;
        QTest::newRow("45 only") << "View_15_Buttons_Option=0|View_45_Buttons_Option=1"
                                 << "View_45_Buttons_Option" << 543;
    }
    void view_keys_choose_the_view() {
        QFETCH(QString, keys);
        QFETCH(QString, view);
        QFETCH(int, width);
        std::string text = "[plet]\r\n";
        // Each '|'-separated piece becomes one CRLF-terminated line under the section header.
        for (const QString& line : keys.split('|')) {
            text += line.toStdString() + "\r\n";
        }
        // The stored width would replace the view's; leave it out by storing the view's own.
        text += "window_ClientWidth=" + std::to_string(width) + "\r\n";
        MainWindowFixture fixture(text);
        MainWindow& form = fixture.start();
        QCOMPARE(checked_views(form), QStringList{view});
        QCOMPARE(form.sizing().client_width(), width);
    }

    void stored_group_is_brought_into_range_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("next_enabled");
        QTest::addColumn<bool>("previous_enabled");
        // The first group is clamped to 1 .. 51 - columns. With four columns, 49 becomes 47, while
        // 46 stays and can still page forward because 46 + 3 = 49 is below 50. With two columns,
        // 99 becomes 49.
        QTest::newRow("0, one column") << 0 << "View_15_Buttons_Option" << 1 << true << false;
        QTest::newRow("49, one column") << 49 << "View_15_Buttons_Option" << 49 << true << true;
        QTest::newRow("99, one column") << 99 << "View_15_Buttons_Option" << 50 << false << true;
        QTest::newRow("0, four columns") << 0 << "View_60_Buttons_Option" << 1 << true << false;
        QTest::newRow("49, four columns") << 49 << "View_60_Buttons_Option" << 47 << false << true;
        QTest::newRow("99, two columns") << 99 << "View_30_Buttons_Option" << 49 << false << true;
        QTest::newRow("47, four columns") << 47 << "View_60_Buttons_Option" << 47 << false << true;
        QTest::newRow("46, four columns") << 46 << "View_60_Buttons_Option" << 46 << true << true;
        QTest::newRow("48, three columns") << 48 << "View_45_Buttons_Option" << 48 << false << true;
    }
    void stored_group_is_brought_into_range() {
        QFETCH(int, stored);
        QFETCH(QString, view);
        QFETCH(int, group);
        QFETCH(bool, next_enabled);
        QFETCH(bool, previous_enabled);
        // For views other than View_15, the string holds a line break, so a single ini entry
        // carries two keys: View_15 switched off and the wanted view switched on.
        const std::string view_key =
            view == "View_15_Buttons_Option"
                ? std::string("View_15_Buttons_Option=1")
                : "View_15_Buttons_Option=0\r\n" + view.toStdString() + "=1";
        MainWindowFixture fixture(
            ini({view_key, "Button_Group_SpinEdit=" + std::to_string(stored)}));
        MainWindow& form = fixture.start();
        QCOMPARE(form.model().first_group(), group);
        QCOMPARE(widget<QToolButton>(form, "Next_Button_Group_SpeedButton")->isEnabled(),
                 next_enabled);
        QCOMPARE(widget<QToolButton>(form, "Last_Button_Group_SpeedButton")->isEnabled(),
                 next_enabled);
        QCOMPARE(widget<QToolButton>(form, "Previous_Button_Group_SpeedButton")->isEnabled(),
                 previous_enabled);
        QCOMPARE(widget<QToolButton>(form, "First_Button_Group_SpeedButton")->isEnabled(),
                 previous_enabled);
    }

    void maximised_flag_opens_maximised_with_the_stored_restored_size() {
        MainWindowFixture fixture(
            ini({"WindowState_wsMaximized=1", "window_ClientWidth=400", "window_Height=500"}));
        MainWindow& form = fixture.start();
        // Maximising happens after the first show, so the check is retried.
        QTRY_VERIFY(form.isMaximized());
        // The restored geometry keeps the stored client width, so un-maximising returns to it.
        QCOMPARE(form.normalGeometry().width(), 400);
    }

    void a_position_on_no_present_screen_is_moved_onto_the_primary_screen() {
        MainWindowFixture fixture(ini({"window_top_posn=-6000", "window_left_posn=9000",
                                       "window_ClientWidth=400", "window_Height=300"}));
        MainWindow& form = fixture.start();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Only the position is repaired: the stored size is kept.
        QVERIFY(screen.contains(form.frameGeometry().topLeft()));
        QCOMPARE(form.sizing().client_width(), 400);
        QCOMPARE(form.sizing().outer_height(), 300);
    }

    void a_position_on_a_present_screen_is_used_exactly() {
        MainWindowFixture fixture(ini({"window_top_posn=37", "window_left_posn=211"}));
        MainWindow& form = fixture.start();
        QCOMPARE(form.pos(), QPoint(211, 37));
    }

    // Whatever the file holds, the window comes up whole on the screen, at least as large as
    // its minimum, and closes saving values that bring it back the same way.
    void hostile_stored_geometry_gives_a_usable_window_data() {
        QTest::addColumn<QString>("keys");
        // The rows cover widths and heights beyond any screen, both int limits, zero, and a
        // hexadecimal value.
        QTest::newRow("huge width") << "window_ClientWidth=16777215";
        QTest::newRow("huge height") << "window_Height=16777215";
        QTest::newRow("every value huge")
            << "window_top_posn=2147483647|window_left_posn=2147483647|"
               "window_ClientWidth=2147483647|window_Height=2147483647";
        QTest::newRow("every value most negative")
            << "window_top_posn=-2147483648|window_left_posn=-2147483648|"
               "window_ClientWidth=-2147483648|window_Height=-2147483648";
        QTest::newRow("zero size") << "window_ClientWidth=0|window_Height=0";
        QTest::newRow("huge in hexadecimal") << "window_ClientWidth=0x7FFFFFFF";
        QTest::newRow("four columns, far off")
            << "View_15_Buttons_Option=0|View_60_Buttons_Option=1|window_top_posn=-99999|"
               "window_left_posn=99999";
    }
    void hostile_stored_geometry_gives_a_usable_window() {
        QFETCH(QString, keys);
        std::string text = "[plet]\r\n";
        for (const QString& line : keys.split('|')) {
            text += line.toStdString() + "\r\n";
        }
        MainWindowFixture fixture(text);
        MainWindow& form = fixture.start();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // In the file's terms: the frame's corner, the client's width, the outer height. The
        // frame's side borders are unknown until the window is shown and may stand out.
        const auto fits = [&](const QRect& window) {
            return screen.contains(window) && window.width() >= form.minimumWidth() &&
                   window.height() >= form.minimumHeight();
        };
        const auto shown = [&form] {
            const QRect frame = form.frameGeometry();
            // The frame's corner, the client's width and the frame's height are the same
            // quantities the file stores, so one fits() check serves both the shown window and the
            // saved values.
            return QRect(frame.topLeft(), QSize(form.sizing().client_width(), frame.height()));
        };
        // The failure message prints the rectangle that did not fit.
        QTRY_VERIFY2(fits(shown()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                   .arg(shown().x())
                                                   .arg(shown().y())
                                                   .arg(shown().width())
                                                   .arg(shown().height())));
        QVERIFY(form.close());
        const zd::IniFile saved = zd::IniFile::open(fixture.dir / "plet.ini");
        // A missing key reads as 0, which fails fits() unless the window's minimum allows it.
        const auto value = [&saved](const char* key) { return saved.read_integer("plet", key, 0); };
        QVERIFY(fits(QRect(value("window_left_posn"), value("window_top_posn"),
                           value("window_ClientWidth"), value("window_Height"))));
    }

    void the_window_is_never_smaller_than_the_header_and_one_row() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        form.resize(1, 1);
        // Header 3 + 23, a gap of 2, one row of 22, the bottom margin of 3; one column of 175
        // with its margins of 4.
        QCOMPARE(form.sizing().client_width(), 183);
        QCOMPARE(form.sizing().client_height(), 53);
    }

    void damaged_values_fall_back_to_their_defaults() {
        MainWindowFixture fixture(ini({"Always_on_Top_Option=yes", "window_ClientWidth=0x200",
                                       "Font.fsBold=0", "window_top_posn=abc"}));
        MainWindow& form = fixture.start();
        QVERIFY(!action(form, "Always_on_Top_Option")->isChecked());
        QCOMPARE(form.sizing().client_width(), 512);
        QCOMPARE(form.y(), 100);
        QVERIFY(!form.grid().button(1)->font().bold());
    }

    void the_launchers_show_command_is_applied_at_start_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("minimised");
        QTest::addColumn<bool>("maximised");
        // -1 leaves the system info's show command at the fixture's default.
        QTest::newRow("none") << -1 << false << false;
        QTest::newRow("normal") << static_cast<int>(zd::StartupShow::Normal) << false << false;
        QTest::newRow("minimised") << static_cast<int>(zd::StartupShow::Minimised) << true << false;
        QTest::newRow("maximised") << static_cast<int>(zd::StartupShow::Maximised) << false << true;
    }
    void the_launchers_show_command_is_applied_at_start() {
        QFETCH(int, command);
        QFETCH(bool, minimised);
        QFETCH(bool, maximised);
        MainWindowFixture fixture;
        if (command >= 0) {
            fixture.system_info.show_command = static_cast<zd::StartupShow>(command);
        }
        MainWindow& form = fixture.start();
        QCOMPARE(form.isMinimized(), minimised);
        QCOMPARE(form.isMaximized(), maximised);
        // The option alone decides the later minimise; a shortcut does not turn it on.
        QVERIFY(!action(form, "Minimise_Application_On_StartUp_Option")->isChecked());
    }

    void the_main_menu_holds_every_command_in_order() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        // Each menu as "caption|name", then its items as "caption|name" or "-" (with "|name"
        // for a named separator).
        QStringList shown;
        // Every entry in the menu bar must be a submenu, and each item is recorded in order so
        // that the whole structure is compared at once.
        for (QAction* entry : form.menuBar()->actions()) {
            QMenu* menu = entry->menu();
            QVERIFY(menu != nullptr);
            shown << menu->title() + "|" + menu->objectName();
            for (QAction* item : menu->actions()) {
                if (item->isSeparator()) {
                    shown << (item->objectName().isEmpty() ? QStringLiteral("-")
                                                           : "-|" + item->objectName());
                } else {
                    shown << "  " + item->text() + "|" + item->objectName();
                }
            }
        }
        const QStringList expected = {
            "&File|File1",
            "  &Auto-Minimise after Button Press|AutoMinimise_after_ButtonPress_Option",
            "  Always on Top|Always_on_Top_Option",
            "  Auto-Run at Windows Startup|Auto_Run_at_Windows_Startup_Option",
            "  Minimise Application On Start-Up|Minimise_Application_On_StartUp_Option",
            "-",
            "  &Button Drag / Move Mode|Button_DragMove_Mode_Option",
            "  Erase Button Mode|Erase_Button_Mode_Option",
            "-",
            "  &Change Button Font|Change_Button_Font_Option",
            "  Change Button Font Colour|Change_Button_Font_Colour_Option",
            "-",
            "  Jump to Button Group|Jump_To_Button_Group_Option",
            "-",
            "  View 15 Buttons at a time : 1 column|View_15_Buttons_Option",
            "  View 30 Buttons at a time : 2 columns|View_30_Buttons_Option",
            "  View 45 Buttons at a time : 3 columns|View_45_Buttons_Option",
            "  View 60 Buttons at a time : 4 columns|View_60_Buttons_Option",
            "-",
            "  E&xit|ExitOption",
            "Text|Text1",
            "  Sort Clipboard Text|SortClipboardText1",
            "-",
            "  WordWrap Clipboard Text|WordWrap_Clipboard_Text_Option",
            "  WordWrap and '>' Prefix Clipboard Text|WordWrap_And_Prefix_Clipboard_Text_Option",
            "-",
            "  UPPERCASE Clipboard Text|UPPERCASE_Clipboard_Text_Option",
            "  Lowercase Clipboard Text|lowercase_Clipboard_Text_Option",
            "  Titlecase Clipboard Text|Titlecase_Clipboard_Text_Option",
            "&Tools|Tools1",
            "  &Find Snippet ...|Find_Snippet_Option",
            "  Undo Last Change|Undo_Last_Change_Option",
            "  History ...|History_Option",
            "-",
            "  &Global Hotkey ...|Global_Hotkey_Option",
            "  &Paste after Button Press|Paste_After_Button_Press_Option",
            "  Paste &Keystroke|Paste_Keystroke_Option",
            "  Clear &Secret Copies after ...|Secret_Clear_Option",
            "&Help|HelpMenu",
            "  &View Readme file|View_Readme_file_Option",
            "  View &Shareware Catalog|View_Shareware_Catalog_Option",
            "-|N1",
            "  &About|AboutOption",
        };
        // A single comparison also catches missing, extra or reordered items.
        QCOMPARE(shown, expected);
    }

    void always_on_top_is_applied_from_the_settings() {
        MainWindowFixture fixture(ini({"Always_on_Top_Option=1"}));
        MainWindow& form = fixture.start();
        QVERIFY(action(form, "Always_on_Top_Option")->isChecked());
        // The option has to reach the native window's flags as well as the check mark.
        QVERIFY(form.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // Nothing but the first show is needed: no activation by hand or by a window manager.
    void start_up_minimise_happens_once_after_the_first_show() {
        MainWindowFixture fixture(ini({"Minimise_Application_On_StartUp_Option=1"}));
        MainWindow& form = fixture.start();
        QTRY_VERIFY(!form.starting_up());
        QVERIFY(form.isMinimized());
        // The timer that drove the minimise has stopped, so nothing further is pending.
        QVERIFY(!form.start_up_timer_running());

        form.showNormal();
        QEvent activation(QEvent::WindowActivate);
        // A later activation after restoring must not minimise the window again.
        QCoreApplication::sendEvent(&form, &activation);
        QCoreApplication::processEvents();
        QVERIFY(!form.start_up_timer_running());
        QVERIFY(!form.isMinimized());
    }

    void start_up_without_the_option_does_not_minimise() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        QTRY_VERIFY(!form.starting_up());
        QVERIFY(!form.isMinimized());
    }

    // Each step of the start that needs the settings (the options, the view, the captions, the
    // font) takes them from one reading of the file.
    void the_start_reads_the_settings_file_once() {
        MainWindowFixture fixture(
            ini({"View_15_Buttons_Option=0", "View_60_Buttons_Option=1", "Button_Group_SpinEdit=3",
                 "Button31_Caption=Thirty-one", "Font.Size=12"}));
        // Static, so that the lambda needs no capture; it is reset on each run because it outlives
        // a single test.
        static int settings_reads = 0;
        settings_reads = 0;
        // Counts only openings of the settings file and passes every opening on to the normal
        // opener.
        zd::use_regular_file_opener([](const std::filesystem::path& file) {
            settings_reads += file.filename() == "plet.ini" ? 1 : 0;
            return zd::open_regular_file_for_reading(file);
        });
        // The normal opener is restored when the test returns, even when a failed QCOMPARE returns
        // early.
        const auto restore =
            qScopeGuard([] { zd::use_regular_file_opener(zd::open_regular_file_for_reading); });
        MainWindow& form = fixture.start();
        // One reading serves the options, the four-column view, group 3's first caption and the
        // font size.
        QCOMPARE(settings_reads, 1);
        QCOMPARE(form.model().column_count(), 4);
        QCOMPARE(form.grid().caption(1), QStringLiteral("Thirty-one"));
        QCOMPARE(form.kept_font().font.pointSize(), 12);

        emit form.grid().paging_requested(zd::PagingCommand::Next);
        // Paging reads the file again, which shows the counter counts real reads and that later
        // pages are loaded from disk.
        QCOMPARE(settings_reads, 2);
    }

    // The dialogs cost the start as much as the main window itself: none is built until the
    // user opens it, then the same one serves every later use.
    void dialogs_are_built_on_first_use_and_kept() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        QVERIFY(form.findChildren<QDialog*>().isEmpty());

        QDialog* opened = nullptr;
        // Stands in for the user: it records which dialog was shown and returns 0 as its result.
        const auto note_opened = [&opened](QDialog& dialog) {
            opened = &dialog;
            return 0;
        };
        fixture.modal_ui.dialogs.push_back(note_opened);
        action(form, "AboutOption")->trigger();
        zd::ProgramWindows& windows = form.program_windows();
        QCOMPARE(opened, &windows.about_box());
        fixture.modal_ui.dialogs.push_back(note_opened);
        action(form, "AboutOption")->trigger();
        // The second trigger reuses the first About box instead of building another.
        QCOMPARE(opened, &windows.about_box());

        // Calling the accessors builds the remaining dialogs, and their count as direct children
        // of the form shows that each exists exactly once.
        const QList<QDialog*> built{&windows.about_box(), &windows.dont_show_again(),
                                    &windows.item_select(), &windows.button_setup()};
        QCOMPARE(form.findChildren<QDialog*>(Qt::FindDirectChildrenOnly).size(), built.size());
        for (QDialog* dialog : built) {
            QCOMPARE(dialog->parentWidget(), &form);
            QVERIFY(dialog->isWindow());
            QVERIFY(!dialog->isVisible());
        }
        // Calling the accessors again returns the same instances.
        QCOMPARE(&windows.dont_show_again(), built[1]);
        QCOMPARE(&windows.item_select(), built[2]);
        QCOMPARE(&windows.button_setup(), built[3]);
    }
};

QTEST_MAIN(MainWindowStartupTest)
#include "main_window_startup_test.moc"

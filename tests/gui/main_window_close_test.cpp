/*
 * Tests what the main window writes to plet.ini when it closes, along with a few menu options.
 * Each test starts a MainWindowFixture, optionally from stored settings built with ini(), drives
 * the window through its actions or geometry, closes it, and compares settings_file() with what
 * should have been saved. The cases cover the default key order, round trips of stored values, the
 * restored geometry of maximised windows and of windows that cannot learn their position, a
 * settings file that cannot be written, unattended closes, and windows squeezed below their
 * minimum size.
 */
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "core/ini_file.h"
#include "main_window_fixture.h"
#include "mode_notice.h"

using zd::MainWindow;
using zd::MessageButton;
using zd::MessageKind;
using zd::testing::action;
using zd::testing::ini;
using zd::testing::MainWindowFixture;
using zd::testing::type_group_name;

class MainWindowCloseTest : public QObject {
    Q_OBJECT

  private slots:
    // Without a settings file the close writes every key at its default in exactly this order; the
    // whole file is compared, so a change in order or in any default fails.
    void a_start_and_a_close_write_the_defaults_in_order() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        // close() returns true when the close went ahead.
        QVERIFY(form.close());
        QCOMPARE(QString::fromStdString(fixture.settings_file()),
                 QString::fromStdString(ini({
                     "WindowState_wsMaximized=0",
                     "window_top_posn=100",
                     "window_left_posn=100",
                     "window_ClientWidth=305",
                     "window_Height=419",
                     "AutoMinimise_after_ButtonPress_Option=0",
                     "View_15_Buttons_Option=1",
                     "View_30_Buttons_Option=0",
                     "View_45_Buttons_Option=0",
                     "View_60_Buttons_Option=0",
                     "Button_Group_SpinEdit=1",
                     "Always_on_Top_Option=0",
                     "Dont_Show_Button_Drag_Message_CheckBox=0",
                     "Dont_Show_Button_Delete_Message_CheckBox=0",
                     "Auto_Run_at_Windows_Startup_Option=0",
                     "Minimise_Application_On_StartUp_Option=0",
                     "Paste_After_Button_Press_Option=0",
                     "Global_Hotkey=",
                     "Paste_Keystroke=Ctrl+V",
                     "Secret_Clear_Seconds=30",
                     "Font.Color=8388608",
                     "Font.Name=Times New Roman",
                     "Font.Size=10",
                     "Font.fsBold=1",
                     "Font.fsUnderline=0",
                     "Font.fsItalic=0",
                 })));
    }

    // Whatever the start reads, the close writes back: every key away from its default
    // survives a start and a close untouched, in its place.
    void a_start_and_a_close_keep_every_stored_value() {
        const std::string stored = ini({
            "WindowState_wsMaximized=0",
            "window_top_posn=40",
            "window_left_posn=30",
            "window_ClientWidth=543",
            "window_Height=400",
            "AutoMinimise_after_ButtonPress_Option=1",
            "View_15_Buttons_Option=0",
            "View_30_Buttons_Option=0",
            "View_45_Buttons_Option=1",
            "View_60_Buttons_Option=0",
            "Button_Group_SpinEdit=7",
            "Always_on_Top_Option=1",
            "Dont_Show_Button_Drag_Message_CheckBox=1",
            "Dont_Show_Button_Delete_Message_CheckBox=1",
            "Auto_Run_at_Windows_Startup_Option=0",
            "Minimise_Application_On_StartUp_Option=0",
            "Paste_After_Button_Press_Option=1",
            "Global_Hotkey=Ctrl+Alt+Z",
            "Paste_Keystroke=Shift+Insert",
            "Secret_Clear_Seconds=15",
            "Font.Color=255",
            "Font.Name=Times New Roman",
            "Font.Size=12",
            "Font.fsBold=0",
            "Font.fsUnderline=1",
            "Font.fsItalic=1",
        });
        // The expected output is the input itself, byte for byte.
        MainWindowFixture fixture(stored);
        MainWindow& form = fixture.start();
        QVERIFY(form.close());
        QCOMPARE(QString::fromStdString(fixture.settings_file()), QString::fromStdString(stored));
    }

    void close_keeps_captions_and_writes_changed_options() {
        // A comment line and a caption the window never touches must survive.
        // window_ClientWidth=723 comes back as 543, the width that goes with the 45-button view
        // chosen below, as in the round-trip values above.
        MainWindowFixture fixture(ini({"; kept comment", "Button3_Caption=Kept", "Font.fsBold=0",
                                       "Button_Group_SpinEdit=12", "View_15_Buttons_Option=0",
                                       "View_60_Buttons_Option=1", "window_ClientWidth=723"}));
        MainWindow& form = fixture.start();
        // move takes x then y, so left is saved as 40 and top as 60.
        form.move(40, 60);
        action(form, "View_45_Buttons_Option")->trigger();
        action(form, "AutoMinimise_after_ButtonPress_Option")->trigger();
        action(form, "Always_on_Top_Option")->trigger();
        // In and out of drag-and-move mode, its notice not to be shown again.
        zd::testing::answer_mode_notice(fixture.modal_ui, true);
        action(form, "Button_DragMove_Mode_Option")->trigger();
        action(form, "Button_DragMove_Mode_Option")->trigger();
        // ExitOption closes the window from the menu; each expected line is then looked for as a
        // substring of the saved file.
        action(form, "ExitOption")->trigger();
        QVERIFY(!form.isVisible());
        const std::string saved = fixture.settings_file();
        // Every expected line ends in CR LF, the break the settings file is written with.
        for (const char* expected :
             {"; kept comment\r\n", "Button3_Caption=Kept\r\n", "Font.fsBold=0\r\n",
              "window_top_posn=60\r\n", "window_left_posn=40\r\n", "window_ClientWidth=543\r\n",
              "View_15_Buttons_Option=0\r\n", "View_45_Buttons_Option=1\r\n",
              "View_60_Buttons_Option=0\r\n", "AutoMinimise_after_ButtonPress_Option=1\r\n",
              "Always_on_Top_Option=1\r\n", "Button_Group_SpinEdit=12\r\n",
              "Dont_Show_Button_Drag_Message_CheckBox=1\r\n"}) {
            QVERIFY2(saved.find(expected) != std::string::npos, expected);
        }
    }

    // The restored geometry and the restored window's font are saved, not the maximised
    // window's larger ones, which would grow at every maximised start.
    void closing_while_maximised_saves_the_restored_geometry_and_font_data() {
        QTest::addColumn<bool>("stored_maximised");
        QTest::newRow("maximised by the user") << false;
        QTest::newRow("started maximised") << true;
    }
    void closing_while_maximised_saves_the_restored_geometry_and_font() {
        QFETCH(bool, stored_maximised);
        const std::string stored_state =
            std::string("WindowState_wsMaximized=") + (stored_maximised ? "1" : "0");
        MainWindowFixture fixture(
            ini({stored_state, "window_top_posn=30", "window_left_posn=20",
                 "window_ClientWidth=400", "window_Height=450", "Font.Size=10"}));
        MainWindow& form = fixture.start();
        // A stored maximised state maximises the window at start; otherwise the user maximises it
        // here.
        if (!stored_maximised) {
            form.showMaximized();
        }
        QTRY_VERIFY(form.isMaximized());
        // The maximised window's button font grows past the stored 10, yet the saved Font.Size
        // must still be 10.
        QTRY_VERIFY(form.grid().button(1)->font().pointSize() > 10);
        QVERIFY(form.close());
        const std::string saved = fixture.settings_file();
        for (const char* expected :
             {"WindowState_wsMaximized=1\r\n", "window_top_posn=30\r\n", "window_left_posn=20\r\n",
              "window_ClientWidth=400\r\n", "window_Height=450\r\n", "Font.Size=10\r\n"}) {
            QVERIFY2(saved.find(expected) != std::string::npos, saved.c_str());
        }
        QVERIFY(!form.isMaximized());
    }

    // The stored maximised state is kept while the window system has not carried it out (a
    // compositor without the state); once the window was maximised, the user's restore counts.
    void a_maximised_start_restored_by_the_user_saves_the_restored_state() {
        MainWindowFixture fixture(ini({"WindowState_wsMaximized=1"}));
        MainWindow& form = fixture.start();
        QTRY_VERIFY(form.isMaximized());
        // The window was really maximised before the user restores it, so the saved state is 0
        // although 1 was stored.
        form.showNormal();
        QTRY_VERIFY(!form.isMaximized());
        QVERIFY(form.close());
        const std::string saved = fixture.settings_file();
        QVERIFY2(saved.find("WindowState_wsMaximized=0\r\n") != std::string::npos, saved.c_str());
    }

    // A Wayland window learns no position: it sees 0,0 wherever the compositor put it. The
    // stored position is kept rather than that; the size, which it does learn, is saved.
    void a_window_that_cannot_learn_its_position_keeps_the_stored_one_data() {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("restored") << false;
        QTest::newRow("maximised") << true;
    }
    void a_window_that_cannot_learn_its_position_keeps_the_stored_one() {
        QFETCH(bool, maximised);
        MainWindowFixture fixture(ini({"window_top_posn=200", "window_left_posn=300",
                                       "window_ClientWidth=400", "window_Height=450"}));
        // The fixture reports that window positions are not known, as a Wayland window's are not.
        fixture.window_positions_known = false;
        MainWindow& form = fixture.start();
        // Moved to 0,0, the position such a window reports; only the width change to 420 should
        // reach the file.
        form.move(0, 0);
        form.resize(420, form.height());
        if (maximised) {
            form.showMaximized();
            QTRY_VERIFY(form.isMaximized());
        }
        QVERIFY(form.close());
        const std::string saved = fixture.settings_file();
        // The position stays at the stored 200 and 300 in both rows, while the width is the new
        // 420.
        for (const char* expected : {"window_top_posn=200\r\n", "window_left_posn=300\r\n",
                                     "window_ClientWidth=420\r\n"}) {
            QVERIFY2(saved.find(expected) != std::string::npos, saved.c_str());
        }
    }

    void a_settings_file_that_cannot_be_written_asks_before_closing_data() {
        QTest::addColumn<bool>("close_anyway");
        QTest::newRow("Yes closes") << true;
        QTest::newRow("No keeps the window open") << false;
    }
    void a_settings_file_that_cannot_be_written_asks_before_closing() {
        QFETCH(bool, close_anyway);
        MainWindowFixture fixture;
        // A directory at the path of plet.ini makes the write fail.
        std::filesystem::create_directory(fixture.dir / "plet.ini");
        MainWindow& form = fixture.start();
        // One answer is queued for the confirmation asked after the error.
        fixture.prompter.answers = {close_anyway ? MessageButton::Yes : MessageButton::No};
        QCOMPARE(form.close(), close_anyway);
        QCOMPARE(form.isVisible(), !close_anyway);
        // One error naming the path comes first, then a Confirmation asks whether to close: Yes
        // lets close() return true, No cancels it and the window stays visible.
        QCOMPARE(fixture.modal_ui.errors.size(), 1);
        const QString expected_path = QString::fromStdString((fixture.dir / "plet.ini").string());
        QCOMPARE(fixture.modal_ui.errors.front(), "Unable to write to " + expected_path + ".");
        QCOMPARE(fixture.prompter.asked.size(), std::size_t{1});
        QCOMPARE(fixture.prompter.asked.front().text,
                 std::string("Close without saving the settings ?"));
        QVERIFY(fixture.prompter.asked.front().kind == MessageKind::Confirmation);
    }

    void an_unattended_close_does_not_wait_for_an_answer() {
        MainWindowFixture fixture;
        std::filesystem::create_directory(fixture.dir / "plet.ini");
        MainWindow& form = fixture.start();
        // Although the save fails, close_unattended hides the window without showing the error or
        // asking anything.
        form.close_unattended();
        QVERIFY(!form.isVisible());
        QVERIFY(fixture.modal_ui.errors.isEmpty());
        QVERIFY(fixture.prompter.asked.empty());
    }

    void a_close_request_while_a_failed_save_is_reported_closes_data() {
        QTest::addColumn<bool>("while_asking");
        QTest::newRow("while the error is shown") << false;
        QTest::newRow("while asking whether to close") << true;
    }
    void a_close_request_while_a_failed_save_is_reported_closes() {
        QFETCH(bool, while_asking);
        MainWindowFixture fixture;
        std::filesystem::create_directory(fixture.dir / "plet.ini");
        MainWindow& form = fixture.start();
        // A termination signal or a log-out comes while the box is open; the box it closes
        // answers as Esc would.
        const auto request = [&form] { form.close_unattended(); };
        if (while_asking) {
            fixture.prompter.while_open = request;
        } else {
            fixture.modal_ui.while_error_open = request;
        }
        // Though No is queued, the window ends hidden in both rows; with the error box closed by
        // the request, the question is never asked.
        fixture.prompter.answers = {MessageButton::No};
        QVERIFY(form.close());
        QVERIFY(!form.isVisible());
        QCOMPARE(fixture.prompter.asked.size(), std::size_t{while_asking ? 1U : 0U});
    }

    void a_typed_group_name_is_kept_at_close_data() {
        QTest::addColumn<bool>("unattended");
        QTest::newRow("closed by the user") << false;
        QTest::newRow("closed by a termination request") << true;
    }
    void a_typed_group_name_is_kept_at_close() {
        QFETCH(bool, unattended);
        MainWindowFixture fixture(ini({"Button_Group_SpinEdit=4"}));
        MainWindow& form = fixture.start();
        // A name typed for group 4 is saved as Button_Group4_Caption, whether the user closes or a
        // termination request does.
        type_group_name(form, QStringLiteral("Invoices"));
        if (unattended) {
            form.close_unattended();
        } else {
            QVERIFY(form.close());
        }
        QVERIFY(!form.isVisible());
        QVERIFY2(
            fixture.settings_text().find("Button_Group4_Caption=Invoices\r\n") != std::string::npos,
            fixture.settings_text().c_str());
    }

    void a_window_squeezed_below_its_minimum_is_saved_at_it() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        // Without a window manager another program can size the native window at will.
        form.windowHandle()->resize(1, 1);
        QTRY_COMPARE(form.width(), 1);
        // The height the frame adds: window_Height is saved including it, window_ClientWidth
        // without any frame.
        const int frame = form.frameGeometry().height() - form.height();
        QVERIFY(form.close());
        // The saved size is the minimum, not the 1 by 1 the window had when it closed.
        const zd::IniFile saved = zd::IniFile::open(fixture.dir / "plet.ini");
        QCOMPARE(saved.read_integer("plet", "window_ClientWidth", 0), form.minimumWidth());
        QCOMPARE(saved.read_integer("plet", "window_Height", 0), form.minimumHeight() + frame);
    }

    void always_on_top_chosen_twice_returns_to_the_normal_band() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        // Changing window flags in Qt hides a widget, so after the change the window must be
        // visible again and keep this geometry.
        const QRect geometry = form.geometry();
        action(form, "Always_on_Top_Option")->trigger();
        QVERIFY(action(form, "Always_on_Top_Option")->isChecked());
        QVERIFY(form.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(form.isVisible());
        QCOMPARE(form.geometry(), geometry);
        action(form, "Always_on_Top_Option")->trigger();
        QVERIFY(!action(form, "Always_on_Top_Option")->isChecked());
        QVERIFY(!form.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void the_start_up_minimise_option_tells_only_when_turned_on() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        // Turning the option on shows one Information message; turning it off shows none, so the
        // count stays at 1.
        action(form, "Minimise_Application_On_StartUp_Option")->trigger();
        QVERIFY(action(form, "Minimise_Application_On_StartUp_Option")->isChecked());
        QCOMPARE(fixture.prompter.asked.size(), std::size_t{1});
        QCOMPARE(fixture.prompter.asked.front().text,
                 std::string("This program (plet) will now run \"minimised\" whever it is run."));
        QVERIFY(fixture.prompter.asked.front().kind == MessageKind::Information);
        action(form, "Minimise_Application_On_StartUp_Option")->trigger();
        QVERIFY(!action(form, "Minimise_Application_On_StartUp_Option")->isChecked());
        QCOMPARE(fixture.prompter.asked.size(), std::size_t{1});
    }

    void auto_minimise_is_inverted_silently() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        // Toggled on and then off, with no message either way.
        action(form, "AutoMinimise_after_ButtonPress_Option")->trigger();
        QVERIFY(action(form, "AutoMinimise_after_ButtonPress_Option")->isChecked());
        action(form, "AutoMinimise_after_ButtonPress_Option")->trigger();
        QVERIFY(!action(form, "AutoMinimise_after_ButtonPress_Option")->isChecked());
        QVERIFY(fixture.prompter.asked.empty());
    }
};

QTEST_MAIN(MainWindowCloseTest)
#include "main_window_close_test.moc"

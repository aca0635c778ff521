/*
 * Drives a started main window through its fixture to check drag-and-move mode. Each case writes
 * settings and KQn.mem files into the fixture's directory, starts the window, and turns the mode
 * on with its notice already answered. It then emits the grid's exchange_requested signal, or
 * sends drop events straight to a button instead of making a real drag. Afterwards it reads back
 * the slot files, the grid's captions and the settings file to see that text and caption moved
 * together, or that nothing moved when the write failed. Files written after start play the part
 * of another running copy that changed the directory.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "core/button_store.h"
#include "gui/dont_show_again_dialog.h"
#include "gui/main_window.h"
#include "main_window_fixture.h"
#include "mode_notice.h"

using zd::MainWindow;
using zd::testing::action;
using zd::testing::ini;
using zd::testing::MainWindowFixture;
using zd::testing::widget;

namespace {

// Starts the program and turns drag-and-move mode on, its notice suppressed for good.
MainWindow& start_dragging(MainWindowFixture& fixture) {
    // The window is started first. The answer is then queued on the scripted modal UI before the
    // action fires, so the notice the trigger raises finds a reply waiting instead of blocking the
    // test.
    MainWindow& form = fixture.start();
    zd::testing::answer_mode_notice(fixture.modal_ui, true);
    action(form, "Button_DragMove_Mode_Option")->trigger();
    return form;
}

// Matches the whole line with its CRLF ending. So "Button3_Caption=" only matches an empty
// caption, and never the start of "Button3_Caption=Three".
bool settings_hold(const MainWindowFixture& fixture, std::string_view line) {
    return fixture.settings_file().find(std::string(line) + "\r\n") != std::string::npos;
}

}  // namespace

class ButtonDragTest : public QObject {
    Q_OBJECT

  private slots:
    // In the 15-button view button n is slot n, so this exchange moves KQ3.mem to KQ7.mem and the
    // caption with it. Slot 3 is left blank on screen and in the settings, and the struck-out font
    // shows the mode is still on afterwards.
    void dropping_slot_3_on_an_empty_slot_7() {
        MainWindowFixture fixture(ini({"View_15_Buttons_Option=1", "Button3_Caption=Three"}));
        fixture.dir.write("KQ3.mem", "three");
        MainWindow& form = start_dragging(fixture);
        emit form.grid().exchange_requested(3, 7);
        QCOMPARE(fixture.dir.read("KQ7.mem"), std::string("three"));
        QVERIFY(!fixture.dir.exists("KQ3.mem"));
        QCOMPARE(form.grid().caption(7), QStringLiteral("Three"));
        QCOMPARE(form.grid().caption(3), QString());
        QVERIFY2(settings_hold(fixture, "Button7_Caption=Three"), fixture.settings_file().c_str());
        QVERIFY(settings_hold(fixture, "Button3_Caption="));
        QVERIFY(form.grid().button(7)->font().strikeOut());
        QVERIFY(fixture.modal_ui.errors.isEmpty());
    }

    // With 60 buttons shown from group 2, slots start at (2 - 1) * 15 + 1 = 16. So button 1 holds
    // slot 16, and button 16, the first of the second column of 15, holds slot 31.
    void four_columns_from_group_2_exchange_slots_16_and_31() {
        MainWindowFixture fixture(
            ini({"View_15_Buttons_Option=0", "View_60_Buttons_Option=1", "Button_Group_SpinEdit=2",
                 "Button16_Caption=Sixteen", "Button31_Caption=Thirty-one"}));
        fixture.dir.write("KQ16.mem", "sixteen");
        fixture.dir.write("KQ31.mem", "thirty-one");
        MainWindow& form = start_dragging(fixture);
        QCOMPARE(form.grid().caption(1), QStringLiteral("Sixteen"));
        QCOMPARE(form.grid().caption(16), QStringLiteral("Thirty-one"));
        // The exchange is asked for in button numbers (1 and 16), but the files and settings keys
        // it changes use slot numbers (16 and 31).
        emit form.grid().exchange_requested(1, 16);
        QCOMPARE(fixture.dir.read("KQ16.mem"), std::string("thirty-one"));
        QCOMPARE(fixture.dir.read("KQ31.mem"), std::string("sixteen"));
        QCOMPARE(form.grid().caption(1), QStringLiteral("Thirty-one"));
        QCOMPARE(form.grid().caption(16), QStringLiteral("Sixteen"));
        QVERIFY(settings_hold(fixture, "Button16_Caption=Thirty-one"));
        QVERIFY(settings_hold(fixture, "Button31_Caption=Sixteen"));
    }

    // An exchange of a slot with itself leaves its text file as it was but still writes its key.
    // The grid then shows the settings file's empty caption instead of the placeholder text put on
    // screen below.
    void dropping_on_itself_writes_its_key_only() {
        MainWindowFixture fixture(ini({"View_15_Buttons_Option=1"}));
        fixture.dir.write("KQ4.mem", "four");
        MainWindow& form = start_dragging(fixture);
        // A caption only on screen: a text saved without a name shows "<No Name>". The key
        // is written as the settings file holds it, and the button shows that.
        form.grid().button(4)->setText(QStringLiteral("<No Name>"));
        emit form.grid().exchange_requested(4, 4);
        QCOMPARE(fixture.dir.read("KQ4.mem"), std::string("four"));
        QCOMPARE(form.grid().caption(4), QString());
        QVERIFY2(settings_hold(fixture, "Button4_Caption="), fixture.settings_file().c_str());
    }

    // Copy B of the program defines slot 2 after copy A has shown its grid; A, still showing
    // slot 2 empty, exchanges slots 1 and 2. A used to write the captions it showed, so B's
    // caption was lost and its text sat under a blank button.
    void a_stale_grid_never_blanks_a_caption() {
        MainWindowFixture fixture(ini({"View_15_Buttons_Option=1", "Button1_Caption=One"}));
        fixture.dir.write("KQ1.mem", "one");
        MainWindow& form = start_dragging(fixture);
        QCOMPARE(form.grid().caption(2), QString());
        // Written after the grid is shown, so the grid still shows slot 2 empty while the
        // directory already holds B's caption and text.
        fixture.dir.write("plet.ini", ini({"View_15_Buttons_Option=1", "Button1_Caption=One",
                                           "Button2_Caption=Defined by B"}));
        fixture.dir.write("KQ2.mem", "text by B");

        // The results show the exchange takes captions and texts from disk as they are now, not
        // from what the grid showed: slot 1 gets B's caption and text.
        emit form.grid().exchange_requested(1, 2);
        QCOMPARE(fixture.dir.read("KQ1.mem"), std::string("text by B"));
        QCOMPARE(fixture.dir.read("KQ2.mem"), std::string("one"));
        QVERIFY2(settings_hold(fixture, "Button1_Caption=Defined by B"),
                 fixture.settings_file().c_str());
        QVERIFY(settings_hold(fixture, "Button2_Caption=One"));
        QCOMPARE(form.grid().caption(1), QStringLiteral("Defined by B"));
        QCOMPARE(form.grid().caption(2), QStringLiteral("One"));
    }

    void a_leftover_temporary_file_is_kept_and_the_exchange_still_happens() {
        MainWindowFixture fixture(
            ini({"View_15_Buttons_Option=1", "Button1_Caption=One", "Button2_Caption=Two"}));
        fixture.dir.write("KQ1.mem", "one");
        fixture.dir.write("KQ2.mem", "two");
        // A stray KQ2.tmp is already in the directory; the exchange must leave it as it is and
        // still swap the two slots.
        fixture.dir.write("KQ2.tmp", "left over");
        MainWindow& form = start_dragging(fixture);
        emit form.grid().exchange_requested(1, 2);
        QCOMPARE(fixture.dir.read("KQ1.mem"), std::string("two"));
        QCOMPARE(fixture.dir.read("KQ2.mem"), std::string("one"));
        QCOMPARE(fixture.dir.read("KQ2.tmp"), std::string("left over"));
        QCOMPARE(form.grid().caption(2), QStringLiteral("One"));
    }

    void a_failed_exchange_is_shown_and_changes_nothing() {
        MainWindowFixture fixture(
            ini({"View_15_Buttons_Option=1", "Button1_Caption=One", "Button2_Caption=Two"}));
        fixture.dir.write("KQ1.mem", "one");
        fixture.dir.write("KQ2.mem", "two");
        MainWindow& form = start_dragging(fixture);
        // The settings file cannot be replaced while a directory stands in its place.
        std::filesystem::remove(fixture.dir / "plet.ini");
        std::filesystem::create_directory(fixture.dir / "plet.ini");
        emit form.grid().exchange_requested(1, 2);
        // Exactly one error is reported, and both slot files and both captions are unchanged, so a
        // failed settings write leaves no half-done exchange.
        QCOMPARE(fixture.modal_ui.errors.size(), 1);
        QVERIFY2(fixture.modal_ui.errors[0].startsWith(QStringLiteral("Unable to write to ")),
                 qPrintable(fixture.modal_ui.errors[0]));
        QCOMPARE(fixture.dir.read("KQ1.mem"), std::string("one"));
        QCOMPARE(fixture.dir.read("KQ2.mem"), std::string("two"));
        QCOMPARE(form.grid().caption(1), QStringLiteral("One"));
        QCOMPARE(form.grid().caption(2), QStringLiteral("Two"));
        // Takes away the directory that stood in for the settings file.
        std::filesystem::remove(fixture.dir / "plet.ini");
    }

    void only_grid_buttons_are_accepted() {
        MainWindowFixture fixture;
        MainWindow& form = start_dragging(fixture);
        // index_of gives the 1-based slot for a grid button and 0 for anything else, such as the
        // group name edit.
        QCOMPARE(form.grid().index_of(form.grid().button(60)), 60);
        QCOMPARE(form.grid().index_of(widget<QLineEdit>(form, "Button_Group_Name_Edit")), 0);
        // A button of the same name elsewhere is no grid button, and a drop naming one that no
        // drag of this window carries is refused.
        QPushButton stranger(QStringLiteral("BitBtn3"));
        stranger.setObjectName(QStringLiteral("BitBtn3"));
        QCOMPARE(form.grid().index_of(&stranger), 0);
        QMimeData mime;
        mime.setData(QStringLiteral("application/x-zadudeded-grid-button"), "BitBtn3");
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.grid().button(5), &drop);
        // Not accepted, so the drop starts no exchange.
        QVERIFY(!drop.isAccepted());
        // Lets any queued work run before checking that slot 5's caption was never written. The
        // settings file may not exist at all when nothing was saved.
        QCoreApplication::processEvents();
        QVERIFY(!fixture.dir.exists("plet.ini") ||
                fixture.settings_file().find("Button5_Caption") == std::string::npos);
    }

    void a_drop_from_elsewhere_is_refused() {
        MainWindowFixture fixture;
        MainWindow& form = start_dragging(fixture);
        QMimeData mime;
        mime.setData(QStringLiteral("application/x-zadudeded-grid-button"), "BitBtn1");
        // Refusal already happens at drag enter: with no drag from this window behind it, the
        // enter event is not accepted, so no drop would follow.
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.grid().button(2), &enter);
        QVERIFY(!enter.isAccepted());
    }

    void a_left_press_in_drag_mode_neither_copies_nor_opens_the_set_up() {
        MainWindowFixture fixture(ini({"View_15_Buttons_Option=1", "Button1_Caption=One"}));
        fixture.dir.write("KQ1.mem", "one");
        MainWindow& form = start_dragging(fixture);
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        QTest::mousePress(form.grid().button(1), Qt::LeftButton);
        QTest::mouseRelease(form.grid().button(1), Qt::LeftButton);
        // Button 2 has no caption. A left press there outside the mode would open the set-up
        // dialog, so the empty dialogs queue shows the mode blocked it.
        QTest::mousePress(form.grid().button(2), Qt::LeftButton);
        QTest::mouseRelease(form.grid().button(2), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));
        QVERIFY(fixture.modal_ui.dialogs.empty());

        // Triggering the checked action again turns the mode off, and the same left press on
        // button 1 now copies its text.
        action(form, "Button_DragMove_Mode_Option")->trigger();
        QTest::mousePress(form.grid().button(1), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("one"));
    }
};

QTEST_MAIN(ButtonDragTest)
#include "button_drag_test.moc"

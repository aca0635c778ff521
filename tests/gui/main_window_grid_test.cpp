/*
 * Checks the main window's button grid: which captions and group names each page shows, and how
 * the paging buttons and view commands move and clamp the first shown group. It also covers when a
 * typed group name is saved or dropped, how Alt keys typed in the name box reach the menus, and
 * how the grid scales with the client width. Each test writes a plet.ini through the fixture,
 * starts the window and reads the result through its grid, model, sizing and named widgets. Groups
 * hold 15 buttons and there are 50 of them, so the last page starts at 51 minus the column count.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/button_store.h"
#include "main_window_fixture.h"

using zd::MainWindow;
using zd::testing::action;
using zd::testing::ini;
using zd::testing::MainWindowFixture;
using zd::testing::type_group_name;
using zd::testing::widget;

namespace {

// Builds settings for the four-column view at `group`. 723 is the client width the 60-button view
// is designed for, so the buttons start unscaled.
std::string four_columns_at(int group) {
    return ini({"View_15_Buttons_Option=0", "View_60_Buttons_Option=1", "window_ClientWidth=723",
                "Button_Group_SpinEdit=" + std::to_string(group)});
}

}  // namespace

class MainWindowGridTest : public QObject {
    Q_OBJECT

  private slots:
    void captions_and_names_of_the_visible_groups() {
        // Group 3 in two columns shows buttons 31 to 45 in the first column and 46 onward in the
        // second, so caption(16) is button 46's. Button32 has no stored caption and reads empty.
        MainWindowFixture fixture(
            ini({"View_15_Buttons_Option=0", "View_30_Buttons_Option=1", "Button_Group_SpinEdit=3",
                 "Button31_Caption=First of three", "Button46_Caption=Q&A",
                 "Button45_Caption=Last of three",
                 "Button5_Caption=", "Button_Group3_Caption=", "Button_Group4_Caption=Fourth"}));
        MainWindow& form = fixture.start();
        QCOMPARE(form.grid().caption(1), QStringLiteral("First of three"));
        QCOMPARE(form.grid().caption(15), QStringLiteral("Last of three"));
        QCOMPARE(form.grid().caption(16), QStringLiteral("Q&A"));
        // The on-screen text doubles the ampersand so that Qt shows it instead of taking it as a
        // mnemonic marker.
        QCOMPARE(form.grid().button(16)->text(), QStringLiteral("Q&&A"));
        QCOMPARE(form.grid().caption(2), QString());
        // A stored empty name shows an empty box, but its hint names the group.
        QCOMPARE(widget<QLineEdit>(form, "Button_Group_Name_Edit")->text(), QString());
        QCOMPARE(widget<QLineEdit>(form, "Button_Group_Name_Edit")->toolTip(),
                 QStringLiteral("Group = 3"));
        // The labels name the groups after the first one: label 2 shows group 4 and label 3 shows
        // group 5, which has no stored name and so shows its number.
        QCOMPARE(widget<QLabel>(form, "Button_Group_2_Name_Label")->text(),
                 QStringLiteral("Fourth"));
        QCOMPARE(widget<QLabel>(form, "Button_Group_2_Name_Label")->toolTip(),
                 QStringLiteral("Group = 4"));
        QCOMPARE(widget<QLabel>(form, "Button_Group_3_Name_Label")->text(),
                 QStringLiteral("Group = 5"));
        // Filling the box at start-up does not count as a typed name.
        QVERIFY(!form.model().group_name_pending());
    }

    void a_group_without_a_stored_name_is_shown_by_number() {
        MainWindowFixture fixture(ini({"Button_Group_SpinEdit=7", "Button_Group8_Caption="}));
        MainWindow& form = fixture.start();
        // Unlike a stored empty name, a missing name puts the group number in the box itself.
        QCOMPARE(widget<QLineEdit>(form, "Button_Group_Name_Edit")->text(),
                 QStringLiteral("Group = 7"));
        // A stored empty name in a label is shown by number too.
        QCOMPARE(widget<QLabel>(form, "Button_Group_2_Name_Label")->text(),
                 QStringLiteral("Group = 8"));
    }

    void labels_past_the_last_group_are_empty() {
        // Group 50 is the last, so labels 2 to 4 would show groups 51 to 53 and are left blank.
        // Only the backward buttons can act.
        MainWindowFixture fixture(ini({"Button_Group_SpinEdit=50"}));
        MainWindow& form = fixture.start();
        for (QLabel* label : {widget<QLabel>(form, "Button_Group_2_Name_Label"),
                              widget<QLabel>(form, "Button_Group_3_Name_Label"),
                              widget<QLabel>(form, "Button_Group_4_Name_Label")}) {
            QCOMPARE(label->text(), QString());
            QCOMPARE(label->toolTip(), QString());
        }
        QVERIFY(!widget<QToolButton>(form, "Next_Button_Group_SpeedButton")->isEnabled());
        QVERIFY(!widget<QToolButton>(form, "Last_Button_Group_SpeedButton")->isEnabled());
        QVERIFY(widget<QToolButton>(form, "First_Button_Group_SpeedButton")->isEnabled());
        QVERIFY(widget<QToolButton>(form, "Previous_Button_Group_SpeedButton")->isEnabled());
    }

    void paging_commands_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("group");
        // Each row gives the view, the starting group, the button pressed and the expected first
        // group. Last leaves the final page full, at 50 minus columns plus one: 48 for three
        // columns, 47 for four. Next stops at that same group.
        QTest::newRow("next") << "View_15_Buttons_Option" << 1 << "Next" << 2;
        QTest::newRow("next at 50") << "View_15_Buttons_Option" << 50 << "Next" << 50;
        QTest::newRow("previous at 1") << "View_15_Buttons_Option" << 1 << "Previous" << 1;
        QTest::newRow("previous") << "View_15_Buttons_Option" << 9 << "Previous" << 8;
        QTest::newRow("first") << "View_30_Buttons_Option" << 20 << "First" << 1;
        QTest::newRow("last, one column") << "View_15_Buttons_Option" << 1 << "Last" << 50;
        QTest::newRow("last, three columns") << "View_45_Buttons_Option" << 1 << "Last" << 48;
        QTest::newRow("last, four columns") << "View_60_Buttons_Option" << 1 << "Last" << 47;
        QTest::newRow("next at 46, four columns") << "View_60_Buttons_Option" << 46 << "Next" << 47;
    }
    void paging_commands() {
        QFETCH(QString, view);
        QFETCH(int, start);
        QFETCH(QString, command);
        QFETCH(int, group);
        MainWindowFixture fixture(
            ini({"View_15_Buttons_Option=" + std::string(view.contains("15") ? "1" : "0"),
                 view.toStdString() + "=1", "Button_Group_SpinEdit=" + std::to_string(start)}));
        MainWindow& form = fixture.start();
        auto* button = form.findChild<QToolButton*>(command + "_Button_Group_SpeedButton");
        QVERIFY(button);
        // A disabled button is not clicked, so the edge rows check that the group stays unchanged.
        if (button->isEnabled()) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(form.model().first_group(), group);
    }

    void switching_views_keeps_or_narrows_the_group() {
        MainWindowFixture fixture(four_columns_at(47));
        MainWindow& form = fixture.start();
        // 47 is the last possible start with four columns, so Next is off. In one column it is not
        // the last, so switching views re-enables Next and Last.
        QVERIFY(!widget<QToolButton>(form, "Next_Button_Group_SpeedButton")->isEnabled());
        action(form, "View_15_Buttons_Option")->trigger();
        QCOMPARE(form.model().first_group(), 47);
        QVERIFY(widget<QToolButton>(form, "Next_Button_Group_SpeedButton")->isEnabled());
        QVERIFY(widget<QToolButton>(form, "Last_Button_Group_SpeedButton")->isEnabled());
        QVERIFY(action(form, "View_15_Buttons_Option")->isChecked());
        QVERIFY(!action(form, "View_60_Buttons_Option")->isChecked());

        QTest::mouseClick(widget<QToolButton>(form, "Last_Button_Group_SpeedButton"),
                          Qt::LeftButton);
        QCOMPARE(form.model().first_group(), 50);
        // Back in four columns, a start of 50 would leave three empty columns, so the start
        // narrows to 47 and the fourth label shows group 50.
        action(form, "View_60_Buttons_Option")->trigger();
        QCOMPARE(form.model().first_group(), 47);
        QCOMPARE(widget<QLabel>(form, "Button_Group_4_Name_Label")->text(),
                 QStringLiteral("Group = 50"));
    }

    void choosing_the_checked_view_again_keeps_it_checked() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        // Triggering the view that is already checked must not leave it unchecked.
        action(form, "View_15_Buttons_Option")->trigger();
        QVERIFY(action(form, "View_15_Buttons_Option")->isChecked());
    }

    void view_widths_follow_the_designed_columns_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("width");
        // Each added column widens the client area by 180, for example 183 + 3 * 180 = 723.
        QTest::newRow("15") << "View_15_Buttons_Option" << 183;
        QTest::newRow("30") << "View_30_Buttons_Option" << 363;
        QTest::newRow("45") << "View_45_Buttons_Option" << 543;
        QTest::newRow("60") << "View_60_Buttons_Option" << 723;
    }
    void view_widths_follow_the_designed_columns() {
        QFETCH(QString, view);
        QFETCH(int, width);
        // A stored width equal to the designed 4-column one leaves the buttons unscaled.
        MainWindowFixture fixture(four_columns_at(1));
        MainWindow& form = fixture.start();
        form.findChild<QAction*>(view)->trigger();
        QCOMPARE(form.sizing().client_width(), width);
        // mid(5, 2) takes the digits from the action name, such as "45" from
        // View_45_Buttons_Option. Dividing by the buttons per group gives the column count.
        QCOMPARE(form.model().column_count(), view.mid(5, 2).toInt() / zd::kButtonsPerGroup);
    }

    void a_typed_name_is_committed_by_paging_under_the_group_it_was_typed_for() {
        MainWindowFixture fixture(ini({"Button_Group_SpinEdit=4"}));
        MainWindow& form = fixture.start();
        // The name typed for group 4 stays pending until a paging command saves it.
        type_group_name(form, QStringLiteral("Invoices"));
        QVERIFY(form.model().group_name_pending());
        QTest::mouseClick(widget<QToolButton>(form, "Next_Button_Group_SpeedButton"),
                          Qt::LeftButton);
        // The name is saved under group 4, the group it was typed for, even though the page has
        // moved to 5, whose box then shows its number.
        QVERIFY(fixture.settings_file().find("Button_Group4_Caption=Invoices\r\n") !=
                std::string::npos);
        QCOMPARE(widget<QLineEdit>(form, "Button_Group_Name_Edit")->text(),
                 QStringLiteral("Group = 5"));
        QVERIFY(!form.model().group_name_pending());
        QTest::mouseClick(widget<QToolButton>(form, "Previous_Button_Group_SpeedButton"),
                          Qt::LeftButton);
        QCOMPARE(widget<QLineEdit>(form, "Button_Group_Name_Edit")->text(),
                 QStringLiteral("Invoices"));
    }

    void a_typed_name_is_lost_by_a_view_command() {
        MainWindowFixture fixture(ini({"Button_Group1_Caption=Stored"}));
        MainWindow& form = fixture.start();
        type_group_name(form, QStringLiteral("Typed"));
        // A view command drops the pending name: the box shows the stored name again and nothing
        // typed reaches the file.
        action(form, "View_30_Buttons_Option")->trigger();
        QCOMPARE(widget<QLineEdit>(form, "Button_Group_Name_Edit")->text(),
                 QStringLiteral("Stored"));
        QVERIFY(fixture.settings_file().find("Typed") == std::string::npos);
    }

    // Alt with a letter opens a menu from the name box, never types there; also when the
    // window is not the active one (as after a dialog closed without a window manager), where
    // the menu bar's own shortcuts do not act.
    void alt_keys_in_the_name_box_belong_to_the_menus_data() {
        QTest::addColumn<bool>("window_active");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+F") << true << int(Qt::Key_F) << "File1";
        QTest::newRow("Alt+F, window not active") << false << int(Qt::Key_F) << "File1";
        QTest::newRow("Alt+H, window not active") << false << int(Qt::Key_H) << "HelpMenu";
        QTest::newRow("Alt+Q, no such menu") << false << int(Qt::Key_Q) << "";
    }
    void alt_keys_in_the_name_box_belong_to_the_menus() {
        QFETCH(bool, window_active);
        QFETCH(int, key);
        QFETCH(QString, menu);
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        QWidget elsewhere;
        // For the not-active rows, another top-level widget takes activation, so the menu bar's
        // own shortcuts do not act and the name box must pass the key on.
        QWidget& active = window_active ? static_cast<QWidget&>(form) : elsewhere;
        active.show();
        active.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&active));
        type_group_name(form, QStringLiteral("Typed"));
        widget<QLineEdit>(form, "Button_Group_Name_Edit")->setFocus();
        QTest::keyClick(widget<QLineEdit>(form, "Button_Group_Name_Edit"), Qt::Key(key),
                        Qt::AltModifier);
        QCOMPARE(widget<QLineEdit>(form, "Button_Group_Name_Edit")->text(),
                 QStringLiteral("Typed"));
        auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no matching menu no popup is open, and an empty name is expected.
        QCOMPARE(opened != nullptr ? opened->objectName() : QString(), menu);
        if (opened != nullptr) {
            // The opened menu must highlight its first command.
            QCOMPARE(opened->activeAction(), opened->actions().value(0));
            opened->close();
        }
    }

    void an_unchanged_name_is_not_written() {
        MainWindowFixture fixture(ini({"Button_Group_SpinEdit=2"}));
        MainWindow& form = fixture.start();
        // Paging with nothing typed must leave the file exactly as it was, byte for byte.
        const std::string before = fixture.settings_file();
        QTest::mouseClick(widget<QToolButton>(form, "Next_Button_Group_SpeedButton"),
                          Qt::LeftButton);
        QCOMPARE(fixture.settings_file(), before);
    }

    void a_name_that_cannot_be_written_keeps_the_page_and_the_flag() {
        MainWindowFixture fixture(ini({"Button_Group_SpinEdit=2"}));
        MainWindow& form = fixture.start();
        type_group_name(form, QStringLiteral("Lost?"));
        // A directory where the settings file's new copy must go refuses the write.
        std::filesystem::remove(fixture.dir / "plet.ini");
        std::filesystem::create_directory(fixture.dir / "plet.ini");
        QTest::mouseClick(widget<QToolButton>(form, "Next_Button_Group_SpeedButton"),
                          Qt::LeftButton);
        // The failed write raises exactly one error naming the file, and nothing moves: the page
        // stays at 2 and the typed name stays pending in the box.
        QCOMPARE(fixture.modal_ui.errors.size(), 1);
        QVERIFY(fixture.modal_ui.errors.front().startsWith("Unable to write to "));
        QVERIFY(fixture.modal_ui.errors.front().endsWith("plet.ini."));
        QCOMPARE(form.model().first_group(), 2);
        QVERIFY(form.model().group_name_pending());
        QCOMPARE(widget<QLineEdit>(form, "Button_Group_Name_Edit")->text(),
                 QStringLiteral("Lost?"));
    }

    void doubling_the_client_width_doubles_lefts_and_widths_only() {
        MainWindowFixture fixture(four_columns_at(1));
        MainWindow& form = fixture.start();
        // At group 1 in four columns, button 20 is in the second column (buttons 16 to 30), so its
        // left edge follows the first column's width.
        const QRect before = form.grid().button(20)->geometry();
        const int font_size = form.grid().button(20)->font().pointSize();
        // Scaling the width changes only horizontal geometry, while tops, heights and font size
        // stay the same.
        form.sizing().set_client_width(form.sizing().client_width() * 2);
        const QRect after = form.grid().button(20)->geometry();
        QCOMPARE(after.left(), before.left() * 2);
        QCOMPARE(after.width(), before.width() * 2);
        QCOMPARE(after.top(), before.top());
        QCOMPARE(after.height(), before.height());
        QCOMPARE(form.grid().button(20)->font().pointSize(), font_size);

        // Halving back must restore the exact original rectangle, so a 2x round trip leaves no
        // rounding drift.
        form.sizing().set_client_width(form.sizing().client_width() / 2);
        QCOMPARE(form.grid().button(20)->geometry(), before);
    }
};

QTEST_MAIN(MainWindowGridTest)
#include "main_window_grid_test.moc"

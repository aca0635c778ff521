/*
 * Tests the main window's command for jumping to a button group. Triggering the action, or
 * double-clicking a group name, opens the item-select dialog. A scripted user looks at the list
 * and then either picks a row or cancels, and the test checks which groups the window shows
 * afterwards. Each test queues one script on the fixture's modal UI before the action fires, and
 * that script runs in place of the dialog's own modal loop. Settings reach the fixture as ini text
 * and, where a test needs it, are rewritten on disk while the window runs.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/button_store.h"
#include "gui/item_select_dialog.h"
#include "main_window_fixture.h"
#include "window_titles.h"

using zd::ItemSelectDialog;
using zd::MainWindow;
using zd::testing::action;
using zd::testing::ini;
using zd::testing::MainWindowFixture;
using zd::testing::ScriptedModalUi;
using zd::testing::type_group_name;
using zd::testing::widget;

namespace {

// Builds settings that open the window with `columns` columns and `group` as the first shown
// group. The view key names the number of buttons on screen, which is columns times
// kButtonsPerGroup.
std::string view_at(int columns, int group) {
    const std::string view =
        "View_" + std::to_string(columns * zd::kButtonsPerGroup) + "_Buttons_Option";
    // View_15 is written as 1 only for one column and as 0 otherwise, because a set View_15 wins
    // over any other view key and would otherwise force the one-column view.
    return ini({"View_15_Buttons_Option=" + std::string(columns == 1 ? "1" : "0"), view + "=1",
                "Button_Group_SpinEdit=" + std::to_string(group)});
}

// What the user saw in the item-select dialog of one jump.
struct Seen {
    QString title;
    QStringList items;
    // Both flags start true and `shown` starts at 0, so a dialog that never reached the script
    // fails every check that expects false or a count.
    bool sorted = true;
    bool preselected = true;
    int shown = 0;
};

// The user's side of the jump list: looks at it, then picks `row` with OK, or cancels when
// `row` is negative.
ScriptedModalUi::DialogScript pick(int row, Seen* seen = nullptr) {
    // Runs in place of the dialog's modal loop. The dynamic_cast throws std::bad_cast if the
    // queued script meets some other dialog, which fails the test instead of letting it read the
    // wrong widgets.
    return [row, seen](QDialog& shown) {
        auto& dialog = dynamic_cast<ItemSelectDialog&>(shown);
        dialog.show();
        if (seen != nullptr) {
            seen->title = dialog.windowTitle();
            seen->items.clear();
            // Copies the texts in the list's display order, so index n is row n and, for an
            // unsorted list, group n + 1.
            for (int n = 0; n < dialog.Item_ListBox->count(); ++n) {
                seen->items << dialog.Item_ListBox->item(n)->text();
            }
            seen->sorted = dialog.Item_ListBox->isSortingEnabled();
            seen->preselected = !dialog.Item_ListBox->selectedItems().isEmpty();
            ++seen->shown;
        }
        if (row >= 0) {
            // Rows are zero-based, so row 49 picks group 50.
            dialog.Item_ListBox->setCurrentRow(row);
            dialog.OK_Button->click();
        } else {
            dialog.Cancel_Button->click();
        }
        // After the click this is the accepted or rejected code, and the window receives it as the
        // outcome of this showing.
        return dialog.result();
    };
}

// QTest::mouseDClick on the window handle takes a point in the window's own coordinates, so the
// widget's centre is mapped up to the form.
QPoint centre_in_window(const MainWindow& form, const QWidget* widget) {
    return widget->mapTo(&form, widget->rect().center());
}

}  // namespace

class MainWindowJumpTest : public QObject {
    Q_OBJECT

  private slots:
    // With no stored names, every one of the 50 groups is listed by number, unsorted and with
    // nothing selected.
    void without_stored_names_every_group_is_listed_by_number() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        QVERIFY(action(form, "Jump_To_Button_Group_Option")->isEnabled());
        Seen seen;
        fixture.modal_ui.dialogs.push_back(pick(-1, &seen));
        action(form, "Jump_To_Button_Group_Option")->trigger();
        // An empty queue shows that the trigger opened the dialog and consumed the script exactly
        // once.
        QVERIFY(fixture.modal_ui.dialogs.empty());
        QCOMPARE(seen.title, QString::fromLatin1(zd::testing::kJumpDialogTitle));
        QCOMPARE(seen.items.size(), 50);
        for (int group = 1; group <= 50; ++group) {
            QCOMPARE(seen.items[group - 1], QStringLiteral("Group = %1").arg(group));
        }
        QVERIFY(!seen.sorted);
        QVERIFY(!seen.preselected);
    }

    void stored_names_are_listed_and_an_empty_one_by_number() {
        MainWindowFixture fixture(ini({"Button_Group1_Caption=", "Button_Group2_Caption=Letters",
                                       "Button_Group50_Caption=Last & least"}));
        MainWindow& form = fixture.start();
        Seen seen;
        fixture.modal_ui.dialogs.push_back(pick(-1, &seen));
        action(form, "Jump_To_Button_Group_Option")->trigger();
        // Group 1 has a stored but empty caption, and the list still names it by number, as it
        // does for group 3, which has no key at all.
        QCOMPARE(seen.items[0], QStringLiteral("Group = 1"));
        QCOMPARE(seen.items[1], QStringLiteral("Letters"));
        QCOMPARE(seen.items[2], QStringLiteral("Group = 3"));
        // The ampersand is listed as typed, not taken as a mnemonic marker.
        QCOMPARE(seen.items[49], QStringLiteral("Last & least"));
        // The name box shows the stored empty name as it is.
        QCOMPARE(widget<QLineEdit>(form, "Button_Group_Name_Edit")->text(), QString());
    }

    void the_chosen_group_is_shown_within_range_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("first_visible");
        // The last first group is 50 - columns + 1. Picking group 50 therefore shows 47..50 with
        // four columns, 48..50 with three, and 50 alone with one. Group 20 with four columns fits
        // as 20..23 and is shown unchanged.
        QTest::newRow("group 50, four columns") << 4 << 1 << 49 << 47;
        QTest::newRow("group 50, three columns") << 3 << 1 << 49 << 48;
        QTest::newRow("group 50, one column") << 1 << 1 << 49 << 50;
        QTest::newRow("group 1 from the end") << 2 << 49 << 0 << 1;
        QTest::newRow("group 20, four columns") << 4 << 1 << 19 << 20;
    }
    void the_chosen_group_is_shown_within_range() {
        QFETCH(int, columns);
        QFETCH(int, start);
        QFETCH(int, row);
        QFETCH(int, first_visible);
        MainWindowFixture fixture(view_at(columns, start));
        MainWindow& form = fixture.start();
        QCOMPARE(form.model().column_count(), columns);
        fixture.modal_ui.dialogs.push_back(pick(row));
        action(form, "Jump_To_Button_Group_Option")->trigger();
        QCOMPARE(form.model().first_group(), first_visible);
        QCOMPARE(widget<QLineEdit>(form, "Button_Group_Name_Edit")->text(),
                 QStringLiteral("Group = %1").arg(first_visible));
        // For example, 47 + 4 - 1 = 50, so with four columns starting at 47 the Next button must
        // be disabled.
        const bool at_end = first_visible + columns - 1 == 50;
        QCOMPARE(widget<QToolButton>(form, "Next_Button_Group_SpeedButton")->isEnabled(), !at_end);
        QCOMPARE(widget<QToolButton>(form, "First_Button_Group_SpeedButton")->isEnabled(),
                 first_visible != 1);
    }

    // With fifteen buttons per group and two columns, Button91 is the first button of group 7 ((7
    // - 1) * 15 + 1) and Button106 is the first of group 8.
    void a_jump_shows_the_captions_and_names_of_the_new_groups() {
        MainWindowFixture fixture(
            ini({"View_15_Buttons_Option=0", "View_30_Buttons_Option=1",
                 "Button_Group7_Caption=Seven", "Button_Group8_Caption=Eight",
                 "Button91_Caption=First of seven", "Button106_Caption=First of eight"}));
        MainWindow& form = fixture.start();
        fixture.modal_ui.dialogs.push_back(pick(6));
        action(form, "Jump_To_Button_Group_Option")->trigger();
        QCOMPARE(form.model().first_group(), 7);
        // Grid captions are numbered from 1 across the visible page, so caption 16 is the first
        // button of the second column.
        QCOMPARE(form.grid().caption(1), QStringLiteral("First of seven"));
        QCOMPARE(form.grid().caption(16), QStringLiteral("First of eight"));
        QCOMPARE(widget<QLineEdit>(form, "Button_Group_Name_Edit")->text(),
                 QStringLiteral("Seven"));
        QCOMPARE(widget<QLabel>(form, "Button_Group_2_Name_Label")->text(),
                 QStringLiteral("Eight"));
        // Loading the new page's name leaves no unsaved group name behind.
        QVERIFY(!form.model().group_name_pending());
    }

    void choosing_the_first_visible_group_rereads_the_captions() {
        MainWindowFixture fixture(ini({"Button_Group_SpinEdit=3"}));
        MainWindow& form = fixture.start();
        QCOMPARE(form.grid().caption(1), QString());
        // The file is rewritten under the running window, and the jump picks group 3, which is
        // already shown. The new caption only appears if the jump reloads the page from disk
        // rather than skipping an unchanged group.
        fixture.dir.write("plet.ini", ini({"Button_Group_SpinEdit=3", "Button31_Caption=Added",
                                           "Button_Group3_Caption=Third"}));
        fixture.modal_ui.dialogs.push_back(pick(2));
        action(form, "Jump_To_Button_Group_Option")->trigger();
        QCOMPARE(form.model().first_group(), 3);
        QCOMPARE(form.grid().caption(1), QStringLiteral("Added"));
        QCOMPARE(widget<QLineEdit>(form, "Button_Group_Name_Edit")->text(),
                 QStringLiteral("Third"));
    }

    void a_jump_loses_a_typed_name() {
        MainWindowFixture fixture(ini({"Button_Group_SpinEdit=4", "Button_Group9_Caption=Ninth"}));
        MainWindow& form = fixture.start();
        // Typing marks the group name as pending but does not yet write it.
        type_group_name(form, QStringLiteral("Typed"));
        QVERIFY(form.model().group_name_pending());
        fixture.modal_ui.dialogs.push_back(pick(8));
        action(form, "Jump_To_Button_Group_Option")->trigger();
        QCOMPARE(form.model().first_group(), 9);
        QCOMPARE(widget<QLineEdit>(form, "Button_Group_Name_Edit")->text(),
                 QStringLiteral("Ninth"));
        QVERIFY(!form.model().group_name_pending());
        // The discarded name must not reach the settings file either.
        QVERIFY(fixture.settings_file().find("Typed") == std::string::npos);
    }

    void a_cancelled_jump_keeps_a_typed_name_for_the_next_page() {
        MainWindowFixture fixture(ini({"Button_Group_SpinEdit=4"}));
        MainWindow& form = fixture.start();
        type_group_name(form, QStringLiteral("Typed"));
        const std::string before = fixture.settings_file();
        fixture.modal_ui.dialogs.push_back(pick(-1));
        action(form, "Jump_To_Button_Group_Option")->trigger();
        QCOMPARE(form.model().first_group(), 4);
        QCOMPARE(widget<QLineEdit>(form, "Button_Group_Name_Edit")->text(),
                 QStringLiteral("Typed"));
        QVERIFY(form.model().group_name_pending());
        // A cancelled jump writes nothing and leaves the typed name pending.
        QCOMPARE(fixture.settings_file(), before);

        QTest::mouseClick(widget<QToolButton>(form, "Next_Button_Group_SpeedButton"),
                          Qt::LeftButton);
        // Paging away with Next is what stores the pending name, written as its own
        // CRLF-terminated line under group 4.
        QVERIFY(fixture.settings_file().find("Button_Group4_Caption=Typed\r\n") !=
                std::string::npos);
    }

    void double_clicking_the_name_box_or_a_label_opens_the_same_list_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("name box") << "Button_Group_Name_Edit";
        QTest::newRow("second label") << "Button_Group_2_Name_Label";
        QTest::newRow("third label") << "Button_Group_3_Name_Label";
        QTest::newRow("fourth label") << "Button_Group_4_Name_Label";
    }
    void double_clicking_the_name_box_or_a_label_opens_the_same_list() {
        QFETCH(QString, name);
        // Four columns starting at group 10 put a name label over each of groups 10..13. Every
        // target widget must therefore open the same full list rather than one tied to its own
        // group.
        MainWindowFixture fixture(view_at(4, 10));
        MainWindow& form = fixture.start();
        // A real mouse event needs the window mapped on screen, with widgets at their final
        // positions.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* target = form.findChild<QWidget*>(name);
        QVERIFY(target);
        Seen seen;
        fixture.modal_ui.dialogs.push_back(pick(29, &seen));
        QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, centre_in_window(form, target));
        QCOMPARE(seen.shown, 1);
        QCOMPARE(seen.items.size(), 50);
        QCOMPARE(seen.items[0], QStringLiteral("Group = 1"));
        QVERIFY(!seen.preselected);
        // Row 29 is group 30, and 30..33 fits within 50 with four columns, so no clamping applies.
        QCOMPARE(form.model().first_group(), 30);
    }
};

QTEST_MAIN(MainWindowJumpTest)
#include "main_window_jump_test.moc"

/*
 * Tests the item selection dialog through real window input: key and mouse events go to its native
 * window, so focus, default buttons and double-clicks behave as a user would meet them. The
 * ItemSelect helper builds the dialog with a scripted prompter, fills its list as a caller does,
 * and reads the outcome from Selected_Item_SpinEdit, which holds the confirmed row or -1. The
 * tests cover its layout, the note on sorting, confirming with OK, a double-click or a focused
 * button, every route that cancels, the message shown when nothing is chosen, and a second modal
 * run of the same dialog.
 */
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gui/item_select_dialog.h"
#include "scripted_ui.h"

using zd::ItemSelectDialog;
using zd::MessageButton;
using zd::MessageKind;
using zd::testing::ScriptedPrompter;

namespace {

// The exact text the prompter must receive when OK or a double-click finds no selection.
const char* const kSelectMessage = "You need to select an item in the list !";

// The one dialog of a test, filled as a caller fills it.
struct ItemSelect {
    // The prompter member is declared before the dialog, so it is constructed first and can be
    // handed to the dialog's constructor; clear() then drops whatever the list starts with, so it
    // holds exactly the given items.
    explicit ItemSelect(const QStringList& items, bool sorted = false) : dialog(prompter, nullptr) {
        dialog.setWindowTitle(QStringLiteral("Pick one :"));
        // Sorting is set before the items go in, so a sorted list orders them as they are added;
        // the note on the label is decided from this flag when the dialog is shown.
        dialog.Item_ListBox->setSortingEnabled(sorted);
        dialog.Item_ListBox->clear();
        dialog.Item_ListBox->addItems(items);
    }

    // Shows the dialog as a modal run would and waits until it takes the keyboard.
    bool show() {
        dialog.show();
        dialog.activateWindow();
        // Key clicks are sent to the window handle and only reach the focused widget once the
        // window is active, so show() reports whether activation happened in time.
        return QTest::qWaitForWindowActive(&dialog);
    }

    void press(Qt::Key key) { QTest::keyClick(dialog.windowHandle(), key); }

    // Mouse input goes through the window, as the window system delivers it, so a double-click
    // arrives as press, release, press, double-click, release.
    QPoint in_window(QPoint viewport_point) const {
        // Row rectangles are in viewport coordinates while events go to the dialog's window, so
        // points are mapped from the viewport to the dialog, which is the top-level window.
        return dialog.Item_ListBox->viewport()->mapTo(&dialog, viewport_point);
    }
    QPoint centre_of_row(int row) const {
        return in_window(
            dialog.Item_ListBox->visualItemRect(dialog.Item_ListBox->item(row)).center());
    }
    QPoint empty_part() const {
        const QWidget* viewport = dialog.Item_ListBox->viewport();
        // A point 5 pixels above the viewport's bottom edge, which lies below the last row as long
        // as the rows leave room: three rows of 13 pixels in a list 270 pixels tall leave most of
        // it empty.
        return in_window({viewport->width() / 2, viewport->height() - 5});
    }
    void click_row(int row) {
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, centre_of_row(row));
    }
    void double_click(QPoint point) {
        QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, {}, point);
    }

    // The spin edit carries the confirmed row index, or -1 when nothing was confirmed.
    int result() const { return dialog.Selected_Item_SpinEdit.value(); }

    ScriptedPrompter prompter;
    ItemSelectDialog dialog;
};

// Returns count items "Group = 1" up to "Group = count", so row n holds "Group = n+1".
QStringList numbered(int count) {
    QStringList items;
    for (int n = 1; n <= count; ++n) {
        items << QStringLiteral("Group = %1").arg(n);
    }
    return items;
}

// Runs the dialog's own modal loop and acts on the open dialog from inside it.
void exec_while(QDialog& dialog, const std::function<void()>& user) {
    // A zero-length single-shot timer fires only once exec() has started its own event loop, so
    // user runs with the dialog already open and modal.
    QTimer act;
    act.setSingleShot(true);
    QObject::connect(&act, &QTimer::timeout, &dialog, user);
    act.start(0);
    // exec() returns only when user, or something it triggers, closes the dialog; if it never
    // does, the test blocks here.
    dialog.exec();
}

}  // namespace

class DialogItemSelectFormTest : public QObject {
    Q_OBJECT

  private slots:
    void looks_as_designed() {
        ItemSelect select(numbered(3));
        QVERIFY(select.show());
        ItemSelectDialog& d = select.dialog;
        // The minimum size equals the maximum, so the dialog cannot be resized from 364 by 321.
        QCOMPARE(d.size(), QSize(364, 321));
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QCOMPARE(d.font().family(), QStringLiteral("MS Sans Serif"));
        QVERIFY(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(d.Sorted_Label->pos(), QPoint(13, 3));
        QCOMPARE(d.Item_ListBox->geometry(), QRect(3, 20, 354, 270));
        QCOMPARE(d.Item_ListBox->visualItemRect(d.Item_ListBox->item(1)).height(), 13);
        QCOMPARE(d.Item_ListBox->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(d.OK_Button->geometry(), QRect(91, 293, 85, 26));
        QCOMPARE(d.Cancel_Button->geometry(), QRect(187, 293, 85, 26));
        QCOMPARE(d.OK_Button->text(), QStringLiteral("OK"));
        QCOMPARE(d.Cancel_Button->text(), QStringLiteral("Cancel"));
        QCOMPARE(d.OK_Button->toolTip(), QStringLiteral("Exit and use the selected item"));
        QCOMPARE(d.Cancel_Button->toolTip(), QStringLiteral("Exit without selecting an item"));
        QVERIFY(!d.OK_Button->icon().isNull());
        QVERIFY(!d.Cancel_Button->icon().isNull());
        // Neither button is default, which is why Return in the list does not confirm in
        // enter_in_the_list_does_not_confirm below.
        QVERIFY(!d.OK_Button->isDefault());
        QVERIFY(!d.Cancel_Button->isDefault());
        // The list has focus from the start and no row is preselected, so OK at once finds nothing
        // chosen.
        QCOMPARE(QApplication::focusWidget(), d.Item_ListBox);
        QVERIFY(d.Item_ListBox->selectedItems().isEmpty());
    }

    void the_note_tells_whether_the_list_is_sorted_data() {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("position_of_apple");
        // The items go in as Pear, Fig, Apple: sorted, Apple moves to row 0; unsorted, it stays at
        // row 2. The result is the row as shown, so it differs between the two rows of data.
        QTest::newRow("sorted") << true << "(The list is sorted alphabetically)" << 0;
        QTest::newRow("not sorted") << false << "(The list is not sorted)" << 2;
    }
    void the_note_tells_whether_the_list_is_sorted() {
        QFETCH(bool, sorted);
        QFETCH(QString, note);
        QFETCH(int, position_of_apple);
        ItemSelect select({"Pear", "Fig", "Apple"}, sorted);
        QVERIFY(select.show());
        QCOMPARE(select.dialog.Sorted_Label->text(), note);
        QVERIFY(select.dialog.Sorted_Label->width() > 100);
        select.click_row(position_of_apple);
        QTest::mouseClick(select.dialog.OK_Button, Qt::LeftButton);
        QVERIFY(select.dialog.isHidden());
        QCOMPARE(select.result(), position_of_apple);
        QCOMPARE(select.dialog.Item_ListBox->item(select.result())->text(),
                 QStringLiteral("Apple"));
    }

    // The same dialog is shown sorted, then hidden, switched to unsorted and shown again: the
    // label must follow the flag at the second show instead of keeping the first text.
    void the_note_is_decided_afresh_on_every_show() {
        ItemSelect select({"b", "a"}, true);
        QVERIFY(select.show());
        select.dialog.hide();
        select.dialog.Item_ListBox->setSortingEnabled(false);
        QVERIFY(select.show());
        QCOMPARE(select.dialog.Sorted_Label->text(), QStringLiteral("(The list is not sorted)"));
    }

    void ok_without_a_selection_asks_for_one_and_stays_open() {
        ItemSelect select(numbered(5));
        QVERIFY(select.show());
        // OK with nothing chosen asks once, with an Information box offering only Ok, leaves the
        // dialog open and the result at -1.
        QTest::mouseClick(select.dialog.OK_Button, Qt::LeftButton);
        QVERIFY(select.dialog.isVisible());
        QCOMPARE(select.result(), -1);
        QCOMPARE(select.prompter.asked.size(), 1U);
        QCOMPARE(select.prompter.asked[0].kind, MessageKind::Information);
        QCOMPARE(select.prompter.asked[0].text, kSelectMessage);
        QCOMPARE(select.prompter.asked[0].buttons, std::vector{MessageButton::Ok});

        // A later valid confirmation closes the dialog without a second question: the count stays
        // at 1.
        select.click_row(3);
        QTest::mouseClick(select.dialog.OK_Button, Qt::LeftButton);
        QVERIFY(select.dialog.isHidden());
        QCOMPARE(select.result(), 3);
        QCOMPARE(select.prompter.asked.size(), 1U);
    }

    void double_click_on_an_item_confirms_it() {
        ItemSelect select(numbered(5));
        QVERIFY(select.show());
        // A double-click on row 4 selects and confirms in one action, and no question is asked.
        select.double_click(select.centre_of_row(4));
        QVERIFY(select.dialog.isHidden());
        QCOMPARE(select.result(), 4);
        QVERIFY(select.prompter.asked.empty());
    }

    void double_click_on_the_empty_part_without_a_selection_asks_for_one_data() {
        QTest::addColumn<QStringList>("items");
        // An empty list and the space below three rows both receive a double-click on no item;
        // each must ask once and stay open instead of confirming.
        QTest::newRow("empty list") << QStringList{};
        QTest::newRow("below the items") << numbered(3);
    }
    void double_click_on_the_empty_part_without_a_selection_asks_for_one() {
        QFETCH(QStringList, items);
        ItemSelect select(items);
        QVERIFY(select.show());
        select.double_click(select.empty_part());
        QVERIFY(select.dialog.isVisible());
        QCOMPARE(select.result(), -1);
        QCOMPARE(select.prompter.asked.size(), 1U);
        QCOMPARE(select.prompter.asked[0].text, kSelectMessage);
    }

    void enter_in_the_list_does_not_confirm() {
        ItemSelect select(numbered(5));
        QVERIFY(select.show());
        // Return and keypad Enter pressed in the list with a row selected change nothing: the
        // dialog stays open, asks nothing and reports -1.
        select.click_row(2);
        QCOMPARE(QApplication::focusWidget(), select.dialog.Item_ListBox);
        select.press(Qt::Key_Return);
        select.press(Qt::Key_Enter);
        QVERIFY(select.dialog.isVisible());
        QVERIFY(select.prompter.asked.empty());
        QCOMPARE(select.result(), -1);
    }

    void enter_or_space_on_a_focused_ok_confirms_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enter_or_space_on_a_focused_ok_confirms() {
        QFETCH(int, key);
        ItemSelect select(numbered(5));
        QVERIFY(select.show());
        select.click_row(1);
        // One Tab moves focus from the list to OK; Return, keypad Enter or Space on it then
        // confirm the selected row 1.
        select.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), select.dialog.OK_Button);
        select.press(static_cast<Qt::Key>(key));
        QVERIFY(select.dialog.isHidden());
        QCOMPARE(select.result(), 1);
    }

    void every_other_way_out_gives_minus_one_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel button") << "cancel";
        QTest::newRow("Escape in the list") << "escape";
        QTest::newRow("Escape on OK") << "escape on ok";
        QTest::newRow("Enter on a focused Cancel") << "enter on cancel";
        QTest::newRow("close box") << "close";
    }
    void every_other_way_out_gives_minus_one() {
        QFETCH(QString, way);
        ItemSelect select(numbered(5));
        QVERIFY(select.show());
        // Row 1 is clicked first, so each route below must drop that selection, hide the dialog
        // with -1 and ask nothing.
        select.click_row(1);
        if (way == "cancel") {
            QTest::mouseClick(select.dialog.Cancel_Button, Qt::LeftButton);
        } else if (way == "escape") {
            select.press(Qt::Key_Escape);
        } else if (way == "escape on ok") {
            select.press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), select.dialog.OK_Button);
            select.press(Qt::Key_Escape);
        } else if (way == "enter on cancel") {
            // Two Tabs reach Cancel, since focus runs from the list to OK to Cancel.
            select.press(Qt::Key_Tab);
            select.press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), select.dialog.Cancel_Button);
            select.press(Qt::Key_Return);
        } else {
            // close() stands for the close box; it returns true when the dialog lets itself be
            // closed.
            QVERIFY(select.dialog.close());
        }
        QVERIFY(select.dialog.isHidden());
        QCOMPARE(select.result(), -1);
        QVERIFY(select.prompter.asked.empty());
    }

    void a_modal_run_picks_the_last_of_fifty_and_the_next_run_starts_clean() {
        // Fifty rows overflow the 270-pixel list, so it is scrolled to the bottom before row 49,
        // the last one, can be clicked at its visible centre.
        ItemSelect select(numbered(50));
        exec_while(select.dialog, [&select] {
            select.dialog.Item_ListBox->scrollToBottom();
            select.click_row(49);
            QTest::mouseClick(select.dialog.OK_Button, Qt::LeftButton);
        });
        QCOMPARE(select.result(), 49);

        // The same instance again: the list refilled, nothing preselected, and closing through
        // the close box without any click reports nothing chosen, not the last run's choice.
        select.dialog.Item_ListBox->clear();
        select.dialog.Item_ListBox->addItems(numbered(50));
        // Both start at values the checks reject, so the test fails if the lambda never runs.
        bool preselected = true;
        int result_while_open = 0;
        exec_while(select.dialog, [&select, &preselected, &result_while_open] {
            preselected = !select.dialog.Item_ListBox->selectedItems().isEmpty();
            // Read while the second run is open: a fresh run must already report -1, not the 49
            // left from the first run.
            result_while_open = select.result();
            select.dialog.close();
        });
        QVERIFY(!preselected);
        QCOMPARE(result_while_open, -1);
        QCOMPARE(select.result(), -1);
    }
};

QTEST_MAIN(DialogItemSelectFormTest)
#include "item_select_dialog_test.moc"

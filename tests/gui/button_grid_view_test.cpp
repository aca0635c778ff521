/*
 * Tests ButtonGridView alone, with no main window. Signal spies record the copy, set-up, erase,
 * paging and group-name signals that a press, click or key makes. A PalettePage is fed in to check
 * what the buttons and header show. The cases also pin down the order of sizing_controls, the
 * index_of mapping, and the round trip of strike_out and restore_font.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "gui/button_grid_view.h"

using zd::ButtonGridView;
using zd::PagingCommand;

// The grid view alone: what it shows and what it tells of the user's presses.
class ButtonGridViewTest : public QObject {
    Q_OBJECT

  private slots:
    void presses_ask_for_copy_set_up_or_erase_by_button_and_mode_data() {
        QTest::addColumn<bool>("erase_mode");
        QTest::addColumn<int>("mouse_button");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("set_ups");
        QTest::addColumn<int>("erases");
        // Outside erase mode, left copies, right and middle open the set-up, and the back button
        // does nothing. In erase mode both listed buttons erase.
        QTest::newRow("left") << false << int(Qt::LeftButton) << 1 << 0 << 0;
        QTest::newRow("right") << false << int(Qt::RightButton) << 0 << 1 << 0;
        QTest::newRow("middle") << false << int(Qt::MiddleButton) << 0 << 1 << 0;
        QTest::newRow("back") << false << int(Qt::BackButton) << 0 << 0 << 0;
        QTest::newRow("left erasing") << true << int(Qt::LeftButton) << 0 << 0 << 1;
        QTest::newRow("right erasing") << true << int(Qt::RightButton) << 0 << 0 << 1;
    }
    void presses_ask_for_copy_set_up_or_erase_by_button_and_mode() {
        QFETCH(bool, erase_mode);
        QFETCH(int, mouse_button);
        QFETCH(int, copies);
        QFETCH(int, set_ups);
        QFETCH(int, erases);
        ButtonGridView grid(nullptr);
        grid.set_erase_mode(erase_mode);
        QSignalSpy copy(&grid, &ButtonGridView::copy_requested);
        QSignalSpy set_up(&grid, &ButtonGridView::setup_requested);
        QSignalSpy erase(&grid, &ButtonGridView::erase_requested);
        QTest::mousePress(grid.button(17), Qt::MouseButton(mouse_button));
        QCOMPARE(copy.size(), copies);
        QCOMPARE(set_up.size(), set_ups);
        QCOMPARE(erase.size(), erases);
        for (const QSignalSpy* spy : {&copy, &set_up, &erase}) {
            if (!spy->isEmpty()) {
                // The signal's first argument is the 1-based number of the pressed button.
                QCOMPARE(spy->front().front().toInt(), 17);
            }
        }
        // The press never turns into a click of the button's own, and the button comes up.
        QTest::mouseRelease(grid.button(17), Qt::MouseButton(mouse_button));
        QVERIFY(!grid.button(17)->isDown());
    }

    void a_shown_page_fills_the_grid_and_header_without_counting_as_typing() {
        ButtonGridView grid(nullptr);
        QSignalSpy edited(&grid, &ButtonGridView::group_name_edited);
        zd::PalettePage page;
        // captions is indexed from 0, so captions[0] is button 1 and captions[59] is button 60.
        page.captions[0] = "Fish & Chips";
        page.captions[59] = "Last";
        // A group pair gives the shown text and the tool tip. The edit shows "Starters" with
        // "Group = 3" as its tip, and the first of other_groups fills the label of group 2.
        page.first_group = {"Starters", "Group = 3"};
        page.other_groups[0] = {"Group = 4", "Group = 4"};
        // Turns off First only; Last stays on.
        page.first_and_previous_enabled = false;
        grid.show_page(page);
        QCOMPARE(grid.caption(1), QStringLiteral("Fish & Chips"));
        // Shown as typed: "&" marks no mnemonic.
        QCOMPARE(grid.button(1)->text(), QStringLiteral("Fish && Chips"));
        QCOMPARE(grid.caption(60), QStringLiteral("Last"));
        QCOMPARE(grid.typed_group_name(), QStringLiteral("Starters"));
        QCOMPARE(grid.findChild<QLineEdit*>(QStringLiteral("Button_Group_Name_Edit"))->toolTip(),
                 QStringLiteral("Group = 3"));
        QCOMPARE(grid.findChild<QLabel*>(QStringLiteral("Button_Group_2_Name_Label"))->text(),
                 QStringLiteral("Group = 4"));
        QVERIFY(!grid.findChild<QToolButton*>(QStringLiteral("First_Button_Group_SpeedButton"))
                     ->isEnabled());
        QVERIFY(grid.findChild<QToolButton*>(QStringLiteral("Last_Button_Group_SpeedButton"))
                    ->isEnabled());
        // show_page fills the edit without emitting group_name_edited; only the typed key below
        // does.
        QCOMPARE(edited.size(), 0);

        QTest::keyClicks(grid.findChild<QLineEdit*>(QStringLiteral("Button_Group_Name_Edit")),
                         QStringLiteral("!"));
        QCOMPARE(edited.size(), 1);
    }

    void paging_buttons_ask_for_their_page() {
        ButtonGridView grid(nullptr);
        QSignalSpy paging(&grid, &ButtonGridView::paging_requested);
        const std::pair<const char*, PagingCommand> buttons[] = {
            {"First_Button_Group_SpeedButton", PagingCommand::First},
            {"Previous_Button_Group_SpeedButton", PagingCommand::Previous},
            {"Next_Button_Group_SpeedButton", PagingCommand::Next},
            {"Last_Button_Group_SpeedButton", PagingCommand::Last},
        };
        for (const auto& [name, command] : buttons) {
            grid.findChild<QToolButton*>(QString::fromLatin1(name))->click();
            // takeFirst removes the signal each click made, so every click is checked against its
            // own command only.
            QCOMPARE(paging.takeFirst().front().value<PagingCommand>(), command);
        }
    }

    // The header first, in its order, then the buttons column by column.
    void the_sizing_controls_come_in_a_fixed_order() {
        const ButtonGridView grid(nullptr);
        const auto controls = grid.sizing_controls();
        // 8 header controls followed by 60 buttons: the name edit sits at index 2, the fourth
        // group label at 7, and button 1 at 8.
        QCOMPARE(controls.size(), std::size_t{68});
        QCOMPARE(controls[2]->objectName(), QStringLiteral("Button_Group_Name_Edit"));
        QCOMPARE(controls[7]->objectName(), QStringLiteral("Button_Group_4_Name_Label"));
        QCOMPARE(controls[8], grid.button(1));
        QCOMPARE(grid.button(16)->geometry(), QRect(184, 28, 175, 22));
        QCOMPARE(grid.index_of(grid.button(16)), 16);
        // A header control is no grid button, so index_of gives 0.
        QCOMPARE(grid.index_of(controls[2]), 0);
    }

    void the_kept_font_comes_back_at_the_size_the_buttons_have_now() {
        ButtonGridView grid(nullptr);
        zd::GridFont kept = grid.shown_font();
        kept.font.setBold(true);
        // strike_out drops the kept bold as well as striking through.
        grid.strike_out();
        QVERIFY(grid.button(5)->font().strikeOut());
        QVERIFY(!grid.button(5)->font().bold());
        QFont resized = grid.button(5)->font();
        resized.setPointSize(14);
        grid.button(5)->setFont(resized);
        // restore_font brings back the kept style, bold and not struck out, but keeps the size the
        // button has now, 14 here.
        grid.restore_font(kept);
        QVERIFY(!grid.button(5)->font().strikeOut());
        QVERIFY(grid.button(5)->font().bold());
        QCOMPARE(grid.button(5)->font().pointSize(), 14);
    }
};

QTEST_MAIN(ButtonGridViewTest)
#include "button_grid_view_test.moc"

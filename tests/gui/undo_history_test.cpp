/*
 * Tests of the main window's undo and history, run through a fixture that starts the window over a
 * temporary folder holding the settings file and the buttons' text files KQ1.mem and KQ2.mem. Each
 * test makes a change, either by a set-up dialog answered by a queued script or by emitting the
 * grid's erase or exchange signal, then takes it back by the undo action or the history dialog. It
 * checks the files byte for byte, the settings file, the captions and the prompter's questions.
 * Dialog scripts and prompter answers must be queued before the action or start that needs them.
 * The last tests write plet.ini from outside and wait for the window to show it.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "gui/button_setup_dialog.h"
#include "gui/history_dialog.h"
#include "gui/main_window.h"
#include "gui/outside_change_watch.h"
#include "main_window_fixture.h"

using zd::ButtonSetupDialog;
using zd::HistoryDialog;
using zd::MainWindow;
using zd::MessageButton;
using zd::testing::action;
using zd::testing::ini;
using zd::testing::MainWindowFixture;
using zd::testing::widget;
using namespace std::string_literals;

namespace {

// Within a second as the user sees it; the deadline only keeps a slow machine from failing.
constexpr int kOutsideChangeDeadlineMs = 5000;

// Two buttons, the first with a text whose every byte counts.
const std::string kFirstText = "Dear Sir,\r\nline two\nlone LF, NUL \0 and \x81\x8D\r\n"s;

// Settings that caption only the first two buttons; every undo test checks that First and Second
// come back.
std::string palette() {
    return ini({"Button1_Caption=First", "Button2_Caption=Second"});
}

// KQ1.mem gets kFirstText with its CR LF, lone LF, NUL and high bytes, so an undo that rewrote
// line ends or stopped at the zero byte fails the byte comparison.
void write_texts(const MainWindowFixture& fixture) {
    fixture.dir.write("KQ1.mem", kFirstText);
    fixture.dir.write("KQ2.mem", "second");
}

// A set-up dialog script that types a new name and text and confirms.
zd::testing::ScriptedModalUi::DialogScript set_up_as(const QString& name, const QString& text) {
    // The lambda captures name and text by value because it runs later, when the dialog opens,
    // after set_up_as has returned; returning Accepted stands for the user confirming.
    return [name, text](QDialog& dialog) {
        auto& setup = dynamic_cast<ButtonSetupDialog&>(dialog);
        setup.Button_Label_Edit->setText(name);
        setup.Button_Lines_Memo->setPlainText(text);
        return int(QDialog::Accepted);
    };
}

// Goes through the named menu action, the same one whose shortcut is checked to be Ctrl+Z.
void undo(MainWindow& form) {
    action(form, "Undo_Last_Change_Option")->trigger();
}

// Matches a whole line: the CR LF on each side keeps "Button1_Caption=Edited" from matching
// "Button1_Caption=Edited elsewhere", and a line at the very start of the file would not match.
bool settings_hold(const MainWindowFixture& fixture, std::string_view line) {
    return fixture.settings_file().find("\r\n" + std::string(line) + "\r\n") != std::string::npos;
}

}  // namespace

// Each private slot is a test; a slot ending in _data supplies the rows for the slot of the same
// name without that suffix.
class UndoHistoryTest : public QObject {
    Q_OBJECT

  private slots:
    void undo_puts_back_every_kind_of_change_byte_for_byte_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("set-up") << "set-up";
        QTest::newRow("erase") << "erase";
        QTest::newRow("drag exchange") << "exchange";
    }
    void undo_puts_back_every_kind_of_change_byte_for_byte() {
        QFETCH(QString, change);
        MainWindowFixture fixture(palette());
        write_texts(fixture);
        MainWindow& form = fixture.start();
        // The settings file must come back to exactly these bytes after the undo.
        const std::string settings_before = fixture.settings_file();
        if (change == "set-up") {
            fixture.modal_ui.dialogs.push_back(set_up_as("Replaced", "new text"));
            // The right-click opens the set-up dialog for button 1, which the queued script
            // answers.
            QTest::mousePress(form.grid().button(1), Qt::RightButton);
            QCOMPARE(fixture.dir.read("KQ1.mem"), std::string("new text"));
        } else if (change == "erase") {
            emit form.grid().erase_requested(1);
            QCOMPARE(fixture.dir.read("KQ1.mem"), std::string());
        } else {
            // Exchanges buttons 1 and 2, so one undo must put back both files.
            emit form.grid().exchange_requested(1, 2);
            QCOMPARE(fixture.dir.read("KQ2.mem"), kFirstText);
        }
        undo(form);
        QCOMPARE(fixture.dir.read("KQ1.mem"), kFirstText);
        QCOMPARE(fixture.dir.read("KQ2.mem"), std::string("second"));
        QCOMPARE(fixture.settings_file(), settings_before);
        QCOMPARE(form.grid().caption(1), QStringLiteral("First"));
        QCOMPARE(form.grid().caption(2), QStringLiteral("Second"));
        // The undo asked nothing and showed no error.
        QVERIFY(fixture.prompter.asked.empty());
        QVERIFY(fixture.modal_ui.errors.isEmpty());
    }

    void undo_walks_down_the_history_and_an_undo_can_be_undone() {
        MainWindowFixture fixture(palette());
        write_texts(fixture);
        MainWindow& form = fixture.start();
        // Scripts are used in queue order: the first right-click gets B, the second C.
        fixture.modal_ui.dialogs.push_back(set_up_as("B", "b"));
        fixture.modal_ui.dialogs.push_back(set_up_as("C", "c"));
        QTest::mousePress(form.grid().button(1), Qt::RightButton);
        QTest::mousePress(form.grid().button(1), Qt::RightButton);
        QCOMPARE(form.grid().caption(1), QStringLiteral("C"));
        undo(form);
        QCOMPARE(form.grid().caption(1), QStringLiteral("B"));
        undo(form);
        QCOMPARE(form.grid().caption(1), QStringLiteral("First"));
        QCOMPARE(fixture.dir.read("KQ1.mem"), kFirstText);
        // Past the oldest change the undo only tells the user so.
        undo(form);
        QCOMPARE(fixture.prompter.asked.size(), std::size_t{1});
        QCOMPARE(fixture.prompter.asked[0].text, std::string("There is no change left to undo."));

        // Another change ends the walk: the next undo takes it back, the one after that
        // takes back the last undo.
        emit form.grid().erase_requested(2);
        undo(form);
        QCOMPARE(fixture.dir.read("KQ2.mem"), std::string("second"));
        // The undo before the walk ended turned B back into First; undoing that undo brings back B
        // with text b, not C.
        undo(form);
        QCOMPARE(form.grid().caption(1), QStringLiteral("B"));
        QCOMPARE(fixture.dir.read("KQ1.mem"), std::string("b"));
    }

    void undo_pages_to_a_change_off_screen() {
        MainWindowFixture fixture(palette());
        write_texts(fixture);
        MainWindow& form = fixture.start();
        emit form.grid().erase_requested(1);
        // Pages away so that button 1 is no longer on screen, as the next check proves.
        emit form.grid().paging_requested(zd::PagingCommand::Last);
        QVERIFY(form.model().first_group() != 1);
        // Undoing the erase pages back to the first group and gives the restored button the focus.
        undo(form);
        QCOMPARE(form.model().first_group(), 1);
        QCOMPARE(form.grid().caption(1), QStringLiteral("First"));
        QCOMPARE(form.focusWidget(), form.grid().button(1));
    }

    void the_undo_key_is_ctrl_z() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        QCOMPARE(action(form, "Undo_Last_Change_Option")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Z")));
    }

    // Button 2 is secret, and both buttons lie in group 1, captioned Letters.
    void the_history_lists_changes_newest_first_and_restores_one() {
        MainWindowFixture fixture(ini({"Button1_Caption=First", "Button2_Caption=PIN",
                                       "Button2_Secret=1", "Button_Group1_Caption=Letters"}));
        write_texts(fixture);
        MainWindow& form = fixture.start();
        emit form.grid().erase_requested(1);
        emit form.grid().erase_requested(2);
        QStringList texts;
        QStringList captions;
        QStringList changes;
        QStringList groups;
        // The lists are captured by reference and filled while the dialog is open, during the
        // trigger below.
        fixture.modal_ui.dialogs.push_back([&](QDialog& dialog) {
            auto& history = dynamic_cast<HistoryDialog&>(dialog);
            // Columns used: 1 group, 2 caption, 3 text, 4 kind of change.
            for (int row = 0; row < history.History_List->topLevelItemCount(); ++row) {
                const QTreeWidgetItem* item = history.History_List->topLevelItem(row);
                captions << item->text(2);
                texts << item->text(3);
                changes << item->text(4);
                groups << item->text(1);
            }
            // The older change, the first button's erase.
            history.History_List->setCurrentItem(history.History_List->topLevelItem(1));
            history.History_Restore_Button->click();
            // The dialog's result is whatever the restore button set it to.
            return history.result();
        });
        action(form, "History_Option")->trigger();
        QCOMPARE(captions, (QStringList{"PIN", "First"}));
        // The secret button's text is never shown.
        QCOMPARE(texts, (QStringList{"", "Dear Sir,"}));
        QCOMPARE(changes, (QStringList{"Erase", "Erase"}));
        QCOMPARE(groups, (QStringList{"Letters", "Letters"}));
        QCOMPARE(fixture.dir.read("KQ1.mem"), kFirstText);
        QCOMPARE(form.grid().caption(1), QStringLiteral("First"));
        // Only the older change was restored, so button 2 stays erased.
        QCOMPARE(form.grid().caption(2), QString());
        // The restore is kept too: an undo takes it back.
        undo(form);
        QCOMPARE(fixture.dir.read("KQ1.mem"), std::string());
        QCOMPARE(form.grid().caption(1), QString());
    }

    void a_history_that_cannot_be_written_asks_before_the_change_data() {
        QTest::addColumn<bool>("go_ahead");
        QTest::newRow("the user agrees") << true;
        QTest::newRow("the user declines") << false;
    }
    void a_history_that_cannot_be_written_asks_before_the_change() {
        QFETCH(bool, go_ahead);
        MainWindowFixture fixture(palette());
        write_texts(fixture);
        // A file where the history's folder must be.
        fixture.dir.write("history", "in the way");
        // The answer is queued before start so the prompter has it when the erase asks.
        fixture.prompter.answers = {go_ahead ? MessageButton::Yes : MessageButton::No};
        MainWindow& form = fixture.start();
        emit form.grid().erase_requested(1);
        QCOMPARE(fixture.prompter.asked.size(), std::size_t{1});
        QVERIFY(fixture.prompter.asked[0].text.find("Go ahead all the same ?") !=
                std::string::npos);
        // Declining leaves the text and caption as they were; agreeing erases without a history.
        QCOMPARE(fixture.dir.read("KQ1.mem"), go_ahead ? std::string() : kFirstText);
        QCOMPARE(form.grid().caption(1), go_ahead ? QString() : QStringLiteral("First"));
    }

    void a_change_from_outside_shows_without_a_page_change() {
        MainWindowFixture fixture(palette());
        write_texts(fixture);
        MainWindow& form = fixture.start();
        fixture.dir.write("plet.ini",
                          ini({"Button1_Caption=Edited elsewhere", "Button2_Caption=Second",
                               "Button_Group1_Caption=Synced"}));
        // Polls until the outside change is seen or the deadline passes.
        QTRY_COMPARE_WITH_TIMEOUT(form.grid().caption(1), QStringLiteral("Edited elsewhere"),
                                  kOutsideChangeDeadlineMs);
        // The group name shown changes with the settings, with no page change.
        QCOMPARE(widget<QLineEdit>(form, "Button_Group_Name_Edit")->text(),
                 QStringLiteral("Synced"));
    }

    void a_group_name_being_typed_outlives_a_change_from_outside() {
        MainWindowFixture fixture(palette());
        write_texts(fixture);
        MainWindow& form = fixture.start();
        // Leaves a group name being typed, not yet written.
        zd::testing::type_group_name(form, QStringLiteral("Typed"));
        fixture.dir.write("plet.ini", ini({"Button1_Caption=Edited", "Button2_Caption=Second"}));
        QTRY_COMPARE_WITH_TIMEOUT(form.grid().caption(1), QStringLiteral("Edited"),
                                  kOutsideChangeDeadlineMs);
        QCOMPARE(widget<QLineEdit>(form, "Button_Group_Name_Edit")->text(),
                 QStringLiteral("Typed"));
        // The close keeps the typed group name and the outside caption together in the settings.
        QVERIFY(form.close());
        QVERIFY(settings_hold(fixture, "Button_Group1_Caption=Typed"));
        QVERIFY(settings_hold(fixture, "Button1_Caption=Edited"));
    }

    // The program's own writes are seen too: a button the set-up left without a name keeps
    // showing "<No Name>" until the next page change.
    void a_text_without_a_name_keeps_its_caption_when_its_write_is_seen() {
        MainWindowFixture fixture(palette());
        write_texts(fixture);
        MainWindow& form = fixture.start();
        fixture.modal_ui.dialogs.push_back(set_up_as(QString(), QStringLiteral("text")));
        // Button 3 has no caption in the settings, and the script gives it none.
        QTest::mousePress(form.grid().button(3), Qt::RightButton);
        QCOMPARE(form.grid().caption(3), QStringLiteral("<No Name>"));
        // Emits the watch's signal directly, as if the set-up's own write had been seen.
        emit form.findChild<zd::OutsideChangeWatch*>()->changed();
        QCOMPARE(form.grid().caption(3), QStringLiteral("<No Name>"));
        // The reload left the other captions as they were.
        QCOMPARE(form.grid().caption(1), QStringLiteral("First"));
    }

    // Whether or not the window saw the change yet, the close leaves the captions alone.
    void a_close_never_writes_back_a_caption_changed_outside() {
        MainWindowFixture fixture(palette());
        write_texts(fixture);
        MainWindow& form = fixture.start();
        // The close may come before the watch reacts; the caption must stay Changed either way.
        fixture.dir.write("plet.ini", ini({"Button1_Caption=Changed", "Button2_Caption=Second"}));
        QVERIFY(form.close());
        QVERIFY(settings_hold(fixture, "Button1_Caption=Changed"));
    }
};

// QTEST_MAIN supplies main with an application object; the moc include supplies the Q_OBJECT code.
QTEST_MAIN(UndoHistoryTest)
#include "undo_history_test.moc"

/*
 * Exercises the Find Snippet dialog that the main window opens from its Tools menu. Each test
 * builds a MainWindowFixture from settings plus KQ<n>.mem texts in its directory, starts the main
 * window, queues one script per expected modal dialog in fixture.modal_ui.dialogs, and then
 * triggers Find_Snippet_Option; the scripts are queued in the order the triggers open dialogs. The
 * find helper waits for indexing to end, enters the query, records the list, status and Copy
 * button in a Seen, and then runs an action that closes the dialog. After the dialog returns, the
 * checks look at the clipboard, the main window's first group, its focused button and whether it
 * is minimised.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "gui/find_snippet_dialog.h"
#include "main_window_fixture.h"
#include "platform_break.h"
#include "setup_tools.h"

using zd::FindSnippetDialog;
using zd::MainWindow;
using zd::testing::action;
using zd::testing::ini;
using zd::testing::kPlatformBreak;
using zd::testing::MainWindowFixture;
using zd::testing::ScriptedModalUi;

namespace {

// Upper bound in milliseconds, both for indexing and for a later change to show up; qWaitFor
// returns false once it passes.
constexpr int kIndexingDeadlineMs = 20000;

// What the user saw in one run of the find dialog.
struct Seen {
    // Stays false when the status still reads "Indexing ..." at the deadline.
    bool indexed = false;
    QList<int> slots_listed;
    QStringList first_row;
    QString status;
    bool copy_enabled = false;
};

// The user's side of one run: waits for the index, types `query`, looks, then does `act`.
ScriptedModalUi::DialogScript find(const QString& query,
                                   std::function<void(FindSnippetDialog&)> act, Seen& seen) {
    // seen is captured by reference, so the caller's Seen must outlive the script, which runs
    // during the trigger that opens the dialog.
    return [query, act = std::move(act), &seen](QDialog& shown) {
        auto& dialog = dynamic_cast<FindSnippetDialog&>(shown);
        dialog.show();
        seen.indexed = QTest::qWaitFor(
            [&dialog] {
                return dialog.Find_Snippet_Status_Label->text() != QStringLiteral("Indexing ...");
            },
            kIndexingDeadlineMs);
        // Qt's test keys carry ASCII only: other characters arrive as an input method
        // would hand them over.
        bool ascii = true;
        // A single character at or above 0x80 sends the whole query through insert, so the "typed
        // accent" row is inserted while "cafe PARIS" is typed key by key.
        for (const QChar character : query) {
            ascii = ascii && character.unicode() < 0x80;
        }
        if (ascii) {
            QTest::keyClicks(dialog.Find_Snippet_Edit, query);
        } else {
            dialog.Find_Snippet_Edit->insert(query);
        }
        seen.slots_listed = dialog.listed_slots();
        // topLevelItem(0) is null when nothing matched, and then first_row stays empty.
        if (const QTreeWidgetItem* row = dialog.Find_Snippet_List->topLevelItem(0)) {
            seen.first_row = QStringList{row->text(0), row->text(1), row->text(2)};
        }
        seen.status = dialog.Find_Snippet_Status_Label->text();
        seen.copy_enabled = dialog.Find_Snippet_Copy_Button->isEnabled();
        act(dialog);
        // Returned as the modal outcome, whichever result the action left behind.
        return dialog.result();
    };
}

void press_enter(FindSnippetDialog& dialog) {
    QTest::keyClick(dialog.Find_Snippet_Edit, Qt::Key_Return);
}

void press_escape(FindSnippetDialog& dialog) {
    QTest::keyClick(dialog.Find_Snippet_Edit, Qt::Key_Escape);
}

void double_click_row(FindSnippetDialog& dialog, int row) {
    QTreeWidget* list = dialog.Find_Snippet_List;
    // The row must exist; its visual rectangle gives the point to click.
    const QRect place = list->visualItemRect(list->topLevelItem(row));
    // As a mouse delivers it: the first click, then the double-click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

// A store across several groups: a slot with text but no caption counts as empty.
std::string store_settings(std::initializer_list<std::string_view> more = {}) {
    // Slots 1, 17, 40 and 700 have captions, and group 2 is named "Addresses". From the expected
    // rows, slot 17 shows under that name while slot 1 shows as "Group = 1".
    std::string settings = ini({"Button1_Caption=Greeting", "Button17_Caption=Caf\xC3\xA9 address",
                                "Button_Group2_Caption=Addresses", "Button40_Caption=Invoice",
                                "Button700_Caption=Goodbye"});
    // Each extra line is appended after the ini text with a CRLF ending, the same as the lines
    // before it.
    for (const auto line : more) {
        settings.append(line).append("\r\n");
    }
    return settings;
}

void write_store_texts(const MainWindowFixture& fixture) {
    // The texts use CRLF breaks; a row's third column shows only the part before the first break.
    fixture.dir.write("KQ1.mem", "Dear Sir,\r\nThank you for your letter.");
    fixture.dir.write("KQ17.mem", "Rue de la Paix 5\r\nParis");
    fixture.dir.write("KQ40.mem", "Your invoice is OVERDUE.\r\nPay now.");
    fixture.dir.write("KQ700.mem", "Thank you and goodbye");
    // Slot 5 has a text but no caption, so it must never be listed, not even when its own words
    // are searched.
    fixture.dir.write("KQ5.mem", "Thank you from a slot without a caption");
}

QString clipboard_text() {
    return QApplication::clipboard()->text();
}

}  // namespace

class FindSnippetTest : public QObject {
    Q_OBJECT

  private slots:
    void tools_menu_sits_between_text_and_help_with_find_first() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        QStringList menus;
        for (const QAction* menu : form.menuBar()->actions()) {
            menus << menu->text();
        }
        // Tools sits third, between Text and Help.
        QCOMPARE(menus, (QStringList{"&File", "Text", "&Tools", "&Help"}));
        const QAction* tools = form.menuBar()->actions().at(2);
        QCOMPARE(tools->menu()->actions().value(0), action(form, "Find_Snippet_Option"));
        QCOMPARE(action(form, "Find_Snippet_Option")->objectName(),
                 QStringLiteral("Find_Snippet_Option"));
        QCOMPARE(action(form, "Find_Snippet_Option")->text(), QStringLiteral("&Find Snippet ..."));
        QCOMPARE(action(form, "Find_Snippet_Option")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+F")));
    }

    void the_list_holds_the_slots_with_every_word_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("slots_listed");
        // With an empty query every captioned slot is listed, in ascending slot order.
        QTest::newRow("nothing typed: every slot with a caption")
            << "" << QList<int>{1, 17, 40, 700};
        QTest::newRow("a word of two texts") << "thank" << QList<int>{1, 700};
        // Every word must match: "thank" alone finds 1 and 700, but "letter" appears only in slot
        // 1.
        QTest::newRow("letter case ignored") << "ThAnK LETTER" << QList<int>{1};
        // The words may be split between caption and text: "cafe" matches slot 17's caption and
        // "PARIS" its text.
        QTest::newRow("accent ignored, caption and text") << "cafe PARIS" << QList<int>{17};
        QTest::newRow("typed accent, plain text") << QString::fromUtf8(
                                                         "P\xC3\xA2"
                                                         "ris")
                                                  << QList<int>{17};
        // A fragment inside a word matches: "verdu" lies within "OVERDUE".
        QTest::newRow("part of a word") << "verdu" << QList<int>{40};
        QTest::newRow("a caption") << "goodb" << QList<int>{700};
        // "caption" appears only in slot 5's text, and slot 5 has no caption.
        QTest::newRow("a caption-less text never") << "caption" << QList<int>{};
    }
    void the_list_holds_the_slots_with_every_word() {
        QFETCH(QString, query);
        QFETCH(QList<int>, slots_listed);
        MainWindowFixture fixture(store_settings());
        write_store_texts(fixture);
        MainWindow& form = fixture.start();
        Seen seen;
        fixture.modal_ui.dialogs.push_back(find(query, press_escape, seen));
        action(form, "Find_Snippet_Option")->trigger();
        QVERIFY2(seen.indexed, "the index was not built in time");
        QCOMPARE(seen.slots_listed, slots_listed);
        QCOMPARE(seen.copy_enabled, !slots_listed.isEmpty());
        // Singular or plural status: {40} gives "1 snippet" and {1, 700} gives "2 snippets".
        QCOMPARE(seen.status, slots_listed.isEmpty()
                                  ? QStringLiteral("No snippet holds every word.")
                                  : QStringLiteral("%1 snippet%2")
                                        .arg(slots_listed.size())
                                        .arg(slots_listed.size() == 1 ? "" : "s"));
    }

    void a_row_shows_group_name_caption_and_first_line() {
        MainWindowFixture fixture(store_settings());
        write_store_texts(fixture);
        MainWindow& form = fixture.start();
        Seen address;
        Seen letter;
        // Both scripts are queued before the two triggers, and the first trigger uses the "paris"
        // script.
        fixture.modal_ui.dialogs.push_back(find("paris", press_escape, address));
        fixture.modal_ui.dialogs.push_back(find("letter", press_escape, letter));
        action(form, "Find_Snippet_Option")->trigger();
        action(form, "Find_Snippet_Option")->trigger();
        QCOMPARE(address.first_row,
                 (QStringList{"Addresses", QString::fromUtf8("Caf\xC3\xA9 address"),
                              "Rue de la Paix 5"}));
        // Slot 1's group has no name, so it shows as "Group = 1"; the third column is "Dear Sir,"
        // without what follows the line break.
        QCOMPARE(letter.first_row, (QStringList{"Group = 1", "Greeting", "Dear Sir,"}));
    }

    void a_secret_button_is_listed_by_caption_and_group_only() {
        MainWindowFixture fixture(
            ini({"Button1_Caption=Bank PIN", "Button1_Secret=1", "Button2_Caption=Dog"}));
        fixture.dir.write("KQ1.mem", "4711 hunter2");
        fixture.dir.write("KQ2.mem", "hunter2 is his name");
        MainWindow& form = fixture.start();
        Seen by_text;
        Seen by_caption;
        fixture.modal_ui.dialogs.push_back(find("hunter2", press_escape, by_text));
        fixture.modal_ui.dialogs.push_back(find("bank", press_escape, by_caption));
        action(form, "Find_Snippet_Option")->trigger();
        action(form, "Find_Snippet_Option")->trigger();
        QCOMPARE(by_text.slots_listed, QList<int>{2});
        QCOMPARE(by_caption.first_row, (QStringList{"Group = 1", "Bank PIN", ""}));
    }

    // While the dialog is open, another program defines a button: the list takes it up.
    void a_text_another_program_writes_meanwhile_is_found() {
        MainWindowFixture fixture(ini({"Button1_Caption=One"}));
        fixture.dir.write("KQ1.mem", "apple");
        MainWindow& form = fixture.start();
        QList<int> listed_before;
        bool indexed = false;
        bool found_later = false;
        fixture.modal_ui.dialogs.push_back([&](QDialog& shown) {
            auto& dialog = dynamic_cast<FindSnippetDialog&>(shown);
            dialog.show();
            // The query is typed before indexing ends; nothing holds "banana" yet, so the list
            // must start empty.
            QTest::keyClicks(dialog.Find_Snippet_Edit, QStringLiteral("banana"));
            indexed = QTest::qWaitFor(
                [&dialog] {
                    return dialog.Find_Snippet_Status_Label->text() !=
                           QStringLiteral("Indexing ...");
                },
                kIndexingDeadlineMs);
            listed_before = dialog.listed_slots();
            // A new text for slot 2 and a settings file that gives it a caption; the open dialog
            // must pick up both within the deadline without being reopened.
            fixture.dir.write("KQ2.mem", "banana bread");
            fixture.dir.write("plet.ini", ini({"Button1_Caption=One", "Button2_Caption=Two"}));
            found_later = QTest::qWaitFor(
                [&dialog] { return dialog.listed_slots() == QList<int>{2}; }, kIndexingDeadlineMs);
            press_escape(dialog);
            return dialog.result();
        });
        action(form, "Find_Snippet_Option")->trigger();
        QVERIFY(indexed);
        QCOMPARE(listed_before, QList<int>{});
        QVERIFY(found_later);
    }

    void enter_copies_as_a_left_press_does_and_shows_the_slot() {
        // With AutoMinimise on, copying by Enter also minimises the main window.
        MainWindowFixture fixture(store_settings({"AutoMinimise_after_ButtonPress_Option=1"}));
        write_store_texts(fixture);
        MainWindow& form = fixture.start();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        Seen seen;
        fixture.modal_ui.dialogs.push_back(find("overdue", press_enter, seen));
        action(form, "Find_Snippet_Option")->trigger();
        QCOMPARE(seen.slots_listed, QList<int>{40});
        // The text's CRLF reaches the clipboard as kPlatformBreak.
        QCOMPARE(clipboard_text(), "Your invoice is OVERDUE." + kPlatformBreak + "Pay now.");
        QVERIFY(form.isMinimized());
        // With 15 buttons per group, slot 40 is in group 3 because 2 × 15 = 30, and 40 - 30 = 10
        // gives button 10.
        QCOMPARE(form.model().first_group(), 3);
        QCOMPARE(form.focusWidget(), form.grid().button(10));
    }

    void a_double_click_or_the_arrow_keys_choose_another_row_data() {
        QTest::addColumn<bool>("double_click");
        QTest::newRow("double-click") << true;
        QTest::newRow("Down, then Enter") << false;
    }
    void a_double_click_or_the_arrow_keys_choose_another_row() {
        QFETCH(bool, double_click);
        MainWindowFixture fixture(store_settings());
        write_store_texts(fixture);
        MainWindow& form = fixture.start();
        Seen seen;
        fixture.modal_ui.dialogs.push_back(find(
            "thank",
            [double_click](FindSnippetDialog& dialog) {
                if (double_click) {
                    double_click_row(dialog, 1);
                } else {
                    // Down in the edit moves the choice from row 0 (slot 1) to row 1 (slot 700)
                    // while focus stays in the edit.
                    QTest::keyClick(dialog.Find_Snippet_Edit, Qt::Key_Down);
                    press_enter(dialog);
                }
            },
            seen));
        action(form, "Find_Snippet_Option")->trigger();
        QCOMPARE(seen.slots_listed, (QList<int>{1, 700}));
        QCOMPARE(clipboard_text(), QStringLiteral("Thank you and goodbye"));
        // Slot 700 is in group 47 because 46 × 15 = 690, at button 700 - 690 = 10. This store has
        // no AutoMinimise line, so the window stays up.
        QCOMPARE(form.model().first_group(), 47);
        QVERIFY(!form.isMinimized());
    }

    void show_pages_only_when_needed_and_copies_nothing_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("first_visible");
        QTest::addColumn<int>("index");
        QTest::newRow("on screen, first column") << "paris" << 1 << 17;
        QTest::newRow("on screen, third column") << "overdue" << 1 << 40;
        // In the 60-button view, slots 17 and 40 are already among buttons 1 to 60, so the first
        // group stays 1. Slot 700 lies beyond them, so the view pages to group 47 and focuses
        // button 10.
        QTest::newRow("a later group") << "goodbye" << 47 << 10;
    }
    void show_pages_only_when_needed_and_copies_nothing() {
        QFETCH(QString, query);
        QFETCH(int, first_visible);
        QFETCH(int, index);
        MainWindowFixture fixture(
            store_settings({"View_15_Buttons_Option=0", "View_60_Buttons_Option=1"}));
        write_store_texts(fixture);
        MainWindow& form = fixture.start();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        Seen seen;
        fixture.modal_ui.dialogs.push_back(find(
            query, [](FindSnippetDialog& dialog) { dialog.Find_Snippet_Show_Button->click(); },
            seen));
        action(form, "Find_Snippet_Option")->trigger();
        QCOMPARE(form.model().first_group(), first_visible);
        QCOMPARE(form.focusWidget(), form.grid().button(index));
        // Show only moves the view and focus; the clipboard keeps "before".
        QCOMPARE(clipboard_text(), QStringLiteral("before"));
        QVERIFY(!form.isMinimized());
    }

    void closing_the_dialog_changes_nothing() {
        MainWindowFixture fixture(store_settings());
        write_store_texts(fixture);
        MainWindow& form = fixture.start();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        Seen by_escape;
        Seen by_close;
        fixture.modal_ui.dialogs.push_back(find("goodbye", press_escape, by_escape));
        fixture.modal_ui.dialogs.push_back(find(
            "goodbye", [](FindSnippetDialog& dialog) { dialog.Find_Snippet_Close_Button->click(); },
            by_close));
        action(form, "Find_Snippet_Option")->trigger();
        action(form, "Find_Snippet_Option")->trigger();
        // The Close path did find slot 700 before closing, yet the first group stays 1 and the
        // clipboard keeps "before".
        QCOMPARE(by_close.slots_listed, QList<int>{700});
        QCOMPARE(form.model().first_group(), 1);
        QCOMPARE(clipboard_text(), QStringLiteral("before"));
    }

    void a_later_find_sees_what_changed_meanwhile() {
        MainWindowFixture fixture(store_settings());
        write_store_texts(fixture);
        MainWindow& form = fixture.start();
        Seen first;
        fixture.modal_ui.dialogs.push_back(find("", press_escape, first));
        action(form, "Find_Snippet_Option")->trigger();
        QCOMPARE(first.slots_listed, (QList<int>{1, 17, 40, 700}));

        // A set-up through the program, and a file another editor changed.
        fixture.modal_ui.dialogs.push_back([](QDialog& dialog) {
            // The set-up dialog opened by the right click below gets a new caption and text and is
            // accepted.
            auto& setup = zd::testing::setup_of(dialog);
            setup.Button_Label_Edit->setText(QStringLiteral("Renamed"));
            setup.set_text("brand new words");
            return int(QDialog::Accepted);
        });
        // A right press and release on button 1 opens its set-up dialog, which uses the script
        // queued above.
        QTest::mousePress(form.grid().button(1), Qt::RightButton);
        QTest::mouseRelease(form.grid().button(1), Qt::RightButton);
        // Slot 40's text is changed on disk, outside the program.
        fixture.dir.write("KQ40.mem", "Settled by another editor, a longer text");

        Seen renamed;
        Seen settled;
        Seen old_words;
        fixture.modal_ui.dialogs.push_back(find("renamed brand", press_escape, renamed));
        fixture.modal_ui.dialogs.push_back(find("settled", press_escape, settled));
        fixture.modal_ui.dialogs.push_back(find("overdue", press_escape, old_words));
        action(form, "Find_Snippet_Option")->trigger();
        action(form, "Find_Snippet_Option")->trigger();
        action(form, "Find_Snippet_Option")->trigger();
        // "renamed brand" matches slot 1's new caption and new text. "overdue" finds nothing,
        // because slot 40's old words are gone from the index.
        QCOMPARE(renamed.slots_listed, QList<int>{1});
        QCOMPARE(settled.slots_listed, QList<int>{40});
        QCOMPARE(old_words.slots_listed, QList<int>{});
    }
};

QTEST_MAIN(FindSnippetTest)
#include "find_snippet_test.moc"

/*
 * Drives the whole MainWindow through MainWindowFixture to test the Tools menu, the global hotkey
 * and paste-after-press from end to end. Settings come from an ini file at start and are written
 * back at close. The modal UI runs dialog scripts, refusals arrive as prompter warnings, and a
 * hotkey press is fed straight into the window's NativeKeyEvents filter. Each data-driven test
 * pairs a _data slot with a slot of the same name, which fetches one row per run.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequenceEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "gui/global_hotkey_dialog.h"
#include "gui/native_key_events.h"
#include "main_window_fixture.h"

using zd::GlobalHotkeyDialog;
using zd::HotkeyChord;
using zd::MainWindow;
using zd::MessageKind;
using zd::testing::action;
using zd::testing::ini;
using zd::testing::MainWindowFixture;
using zd::testing::ScriptedModalUi;

namespace {

// A dialog script that types `keys` into the hotkey field and presses `button`.
ScriptedModalUi::DialogScript choose(const QString& keys,
                                     const QString& button = QStringLiteral("OK_Button")) {
    // A null keys string leaves the field as the dialog opened it, so a script can press a button
    // without typing.
    return [keys, button](QDialog& dialog) {
        auto& hotkey = dynamic_cast<GlobalHotkeyDialog&>(dialog);
        if (!keys.isNull()) {
            hotkey.Hotkey_Edit->setKeySequence(QKeySequence::fromString(keys));
        }
        hotkey.findChild<QPushButton*>(button)->click();
        // The script returns the result the click left on the dialog, as exec would.
        return dialog.result();
    };
}

// When nothing is held this gives an empty name, so nothing held compares equal to an empty stored
// hotkey.
std::string held_name(const MainWindowFixture& fixture) {
    return fixture.global_hotkey.held
               ? zd::testing::FakeGlobalHotkey::name_of(*fixture.global_hotkey.held)
               : std::string();
}

void press_global_hotkey(MainWindowFixture& fixture, MainWindow& form) {
    // The filter is looked up as a child of the window. A true return means it consumed the fake's
    // press message as the hotkey.
    auto* events = form.findChild<zd::NativeKeyEvents*>();
    QVERIFY(events != nullptr);
    QVERIFY(events->nativeEventFilter("test", &fixture.global_hotkey.press_message, nullptr));
}

QString clipboard_text() {
    return QApplication::clipboard()->text();
}

}  // namespace

class DesktopKeysTest : public QObject {
    Q_OBJECT

  private slots:
    // File and Text keep their places; the Tools menu sits between Text and Help.
    void tools_menu_sits_between_text_and_help_with_its_items() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        QStringList titles;
        for (QAction* entry : form.menuBar()->actions()) {
            titles << entry->text();
        }
        QCOMPARE(titles, (QStringList{"&File", "Text", "&Tools", "&Help"}));
        // Index 2 is Tools, given the order checked just above.
        QMenu* tools = form.menuBar()->actions().at(2)->menu();
        QStringList items;
        for (QAction* item : tools->actions()) {
            items << item->text();
        }
        // The empty entry is the separator's text.
        QCOMPARE(items, (QStringList{"&Find Snippet ...", "Undo Last Change", "History ...", "",
                                     "&Global Hotkey ...", "&Paste after Button Press",
                                     "Paste &Keystroke", "Clear &Secret Copies after ..."}));
        QVERIFY(action(form, "Paste_After_Button_Press_Option")->isCheckable());
        QCOMPARE(action(form, "Paste_Keystroke_Ctrl_V_Option")->text(), QStringLiteral("Ctrl+V"));
        QCOMPARE(action(form, "Paste_Keystroke_Shift_Insert_Option")->text(),
                 QStringLiteral("Shift+Insert"));
    }

    void settings_are_off_by_default_and_written_at_close() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        // With no settings file, no hotkey is held.
        QVERIFY(!fixture.global_hotkey.held);
        QVERIFY(!action(form, "Paste_After_Button_Press_Option")->isChecked());
        QVERIFY(action(form, "Paste_Keystroke_Ctrl_V_Option")->isChecked());
        QVERIFY(!action(form, "Paste_Keystroke_Shift_Insert_Option")->isChecked());
        // Closing writes the settings. Each line is searched with a CR LF on both sides, so it
        // cannot match as the tail of another key or the start of a longer value.
        QVERIFY(form.close());
        const std::string saved = fixture.settings_file();
        for (const char* expected :
             {"\r\nGlobal_Hotkey=\r\n", "\r\nPaste_After_Button_Press_Option=0\r\n",
              "\r\nPaste_Keystroke=Ctrl+V\r\n"}) {
            QVERIFY2(saved.find(expected) != std::string::npos, expected);
        }
    }

    void stored_settings_are_read_at_start_and_written_back_data() {
        QTest::addColumn<QString>("hotkey");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("keystroke");
        QTest::addColumn<bool>("shift_insert");
        // A chord with modifiers is held and kept unchanged.
        QTest::newRow("held") << "Ctrl+Alt+Z"
                              << "Ctrl+Alt+Z"
                              << "Shift+Insert" << true;
        // A function key is held even with no modifier.
        QTest::newRow("function key") << "F9"
                                      << "F9"
                                      << "Ctrl+V" << false;
        // Kept for the next start though nothing can be held: no modifier, or no such key.
        QTest::newRow("plain letter") << "Z"
                                      << ""
                                      << "Shift+Insert" << true;
        // A lowercase keystroke still ends up as Ctrl+V, both checked in the menu and written
        // back.
        QTest::newRow("unknown key") << "Ctrl+Hyper"
                                     << ""
                                     << "ctrl+v" << false;
        // Alt+Insert is neither keystroke, so Ctrl+V is checked and written. An empty hotkey holds
        // nothing.
        QTest::newRow("unknown keystroke") << ""
                                           << ""
                                           << "Alt+Insert" << false;
    }
    void stored_settings_are_read_at_start_and_written_back() {
        QFETCH(QString, hotkey);
        QFETCH(QString, held);
        QFETCH(QString, keystroke);
        QFETCH(bool, shift_insert);
        const std::string hotkey_line = "Global_Hotkey=" + hotkey.toStdString();
        const std::string keystroke_line = "Paste_Keystroke=" + keystroke.toStdString();
        MainWindowFixture fixture(
            ini({hotkey_line, "Paste_After_Button_Press_Option=1", keystroke_line}));
        MainWindow& form = fixture.start();
        QCOMPARE(QString::fromStdString(held_name(fixture)), held);
        // The stored text is reported even when nothing could be held.
        QCOMPARE(form.desktop().global_hotkey(), hotkey);
        QVERIFY(action(form, "Paste_After_Button_Press_Option")->isChecked());
        QCOMPARE(action(form, "Paste_Keystroke_Shift_Insert_Option")->isChecked(), shift_insert);
        QCOMPARE(action(form, "Paste_Keystroke_Ctrl_V_Option")->isChecked(), !shift_insert);
        QVERIFY(form.close());
        const std::string saved = fixture.settings_file();
        // The hotkey line is written back exactly as read, even when it could not be held.
        QVERIFY(saved.find("\r\n" + hotkey_line + "\r\n") != std::string::npos);
        QVERIFY(saved.find(shift_insert ? "Paste_Keystroke=Shift+Insert\r\n"
                                        : "Paste_Keystroke=Ctrl+V\r\n") != std::string::npos);
        // Loading a key that cannot be held raises no message at start.
        QVERIFY(fixture.prompter.asked.empty());
    }

    void the_dialog_sets_clears_or_keeps_the_hotkey_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("kept");
        QTest::newRow("OK sets") << ""
                                 << "Ctrl+Alt+Z"
                                 << "OK_Button"
                                 << "Ctrl+Alt+Z";
        QTest::newRow("OK replaces") << "Ctrl+Alt+Z"
                                     << "Meta+F2"
                                     << "OK_Button"
                                     << "Meta+F2";
        QTest::newRow("Cancel keeps") << "Ctrl+Alt+Z"
                                      << "Meta+F2"
                                      << "Cancel_Button"
                                      << "Ctrl+Alt+Z";
        // The None button clears the key, whatever was typed.
        QTest::newRow("None clears") << "Ctrl+Alt+Z"
                                     << "Meta+F2"
                                     << "None_Button"
                                     << "";
        // OK with an emptied field also clears the key.
        QTest::newRow("an emptied field clears") << "Ctrl+Alt+Z"
                                                 << ""
                                                 << "OK_Button"
                                                 << "";
        // Of a sequence of two chords, only the first is kept.
        QTest::newRow("the first of two chords") << ""
                                                 << "Ctrl+Alt+Q, Ctrl+Alt+W"
                                                 << "OK_Button"
                                                 << "Ctrl+Alt+Q";
    }
    void the_dialog_sets_clears_or_keeps_the_hotkey() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, kept);
        MainWindowFixture fixture(ini({"Global_Hotkey=" + stored.toStdString()}));
        MainWindow& form = fixture.start();
        QString shown;
        bool held_while_open = true;
        // The first script records what the dialog shows and whether the key is still held while
        // it is open, then cancels so nothing changes.
        fixture.modal_ui.dialogs.push_back([&](QDialog& dialog) {
            shown = dynamic_cast<GlobalHotkeyDialog&>(dialog).chosen();
            // The field must be able to take the key held before.
            held_while_open = fixture.global_hotkey.held.has_value();
            return int(QDialog::Rejected);
        });
        action(form, "Global_Hotkey_Option")->trigger();
        QCOMPARE(shown, stored);
        // The old key is released for as long as the dialog is open, and the next line shows it is
        // held again afterwards.
        QVERIFY(!held_while_open);
        QCOMPARE(QString::fromStdString(held_name(fixture)), stored);
        fixture.modal_ui.dialogs.push_back(choose(typed, button));
        action(form, "Global_Hotkey_Option")->trigger();
        QCOMPARE(form.desktop().global_hotkey(), kept);
        QCOMPARE(QString::fromStdString(held_name(fixture)), kept);
        // No row raises a message, not even a clear.
        QVERIFY(fixture.prompter.asked.empty());
        QVERIFY(form.close());
        // The kept key is written at close even when empty, as a bare Global_Hotkey= line.
        QVERIFY(fixture.settings_file().find("\r\nGlobal_Hotkey=" + kept.toStdString() + "\r\n") !=
                std::string::npos);
    }

    // A refused key names itself in the message and leaves the old key held and stored.
    void a_refused_key_is_reported_and_the_old_one_kept_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // The fake reports this key as taken by others; the setup below arranges that.
        QTest::newRow("taken") << "Ctrl+Alt+T"
                               << "The key Ctrl+Alt+T is already taken by another program.";
        // A letter with no modifier is refused.
        QTest::newRow("plain letter") << "T"
                                      << "The key T cannot be a global hotkey";
        // Shift alone does not count as enough of a modifier.
        QTest::newRow("shift and a letter") << "Shift+T"
                                            << "The key Shift+T cannot be a global";
        // The window's own keys and the paste keystroke stay with their owners.
        QTest::newRow("a menu key") << "Alt+F"
                                    << "The key Alt+F cannot be a global hotkey: Zadudeded uses";
        QTest::newRow("the Tools menu") << "Alt+T"
                                        << "The key Alt+T cannot be a global hotkey: Zadudeded";
        QTest::newRow("the Help menu") << "Alt+H"
                                       << "The key Alt+H cannot be a global hotkey: Zadudeded";
        QTest::newRow("find") << "Ctrl+F"
                              << "The key Ctrl+F cannot be a global hotkey: Zadudeded uses";
        // Ctrl+V is the paste keystroke by default.
        QTest::newRow("paste") << "Ctrl+V"
                               << "The key Ctrl+V cannot be a global hotkey: it pastes";
    }
    void a_refused_key_is_reported_and_the_old_one_kept() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        MainWindowFixture fixture(ini({"Global_Hotkey=Ctrl+Alt+Z"}));
        // The key is marked as taken before start, so the fake refuses it when the window tries to
        // hold it.
        fixture.global_hotkey.taken_by_others.insert("Ctrl+Alt+T");
        MainWindow& form = fixture.start();
        fixture.modal_ui.dialogs.push_back(choose(typed));
        action(form, "Global_Hotkey_Option")->trigger();
        QCOMPARE(fixture.prompter.asked.size(), std::size_t{1});
        QVERIFY(fixture.prompter.asked.front().kind == MessageKind::Warning);
        // Each expected message is a prefix: the warning's text must begin with it.
        QVERIFY2(fixture.prompter.asked.front().text.find(message.toStdString()) == 0,
                 fixture.prompter.asked.front().text.c_str());
        QCOMPARE(form.desktop().global_hotkey(), QStringLiteral("Ctrl+Alt+Z"));
        QCOMPARE(held_name(fixture), std::string("Ctrl+Alt+Z"));
    }

    void without_global_keys_the_command_says_so_instead_of_asking() {
        MainWindowFixture fixture(ini({"Global_Hotkey=Ctrl+Alt+Z"}));
        // The session offers no global keys, so the command must not open the dialog.
        fixture.global_hotkey.session_offers_keys = false;
        MainWindow& form = fixture.start();
        fixture.modal_ui.dialogs.push_back(choose("Ctrl+Alt+Q"));
        action(form, "Global_Hotkey_Option")->trigger();
        // The queued script is still waiting, which shows the dialog never ran.
        QCOMPARE(fixture.modal_ui.dialogs.size(), std::size_t{1});
        QCOMPARE(fixture.prompter.asked.size(), std::size_t{1});
        QVERIFY(fixture.prompter.asked.front().text.find("no global keys") != std::string::npos);
        QCOMPARE(form.desktop().global_hotkey(), QStringLiteral("Ctrl+Alt+Z"));
    }

    void the_hotkey_restores_a_minimised_window_and_minimises_an_active_one() {
        MainWindowFixture fixture(ini({"Global_Hotkey=Ctrl+Alt+Z"}));
        MainWindow& form = fixture.start();
        // OR-ing in the flag keeps the window's other state bits.
        form.setWindowState(form.windowState() | Qt::WindowMinimized);
        QTRY_VERIFY(form.isMinimized());
        press_global_hotkey(fixture, form);
        QTRY_VERIFY(!form.isMinimized());
        // The window must be active before the second press, because only an active window is
        // minimised by it.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        press_global_hotkey(fixture, form);
        QTRY_VERIFY(form.isMinimized());
    }

    void other_native_events_pass_through() {
        MainWindowFixture fixture(ini({"Global_Hotkey=Ctrl+Alt+Z"}));
        MainWindow& form = fixture.start();
        int other = 0;
        // A message that is not the hotkey press returns false, so Qt goes on dispatching it.
        QVERIFY(
            !form.findChild<zd::NativeKeyEvents*>()->nativeEventFilter("test", &other, nullptr));
        // None clears the hotkey, which also releases it.
        fixture.modal_ui.dialogs.push_back(choose("", QStringLiteral("None_Button")));
        action(form, "Global_Hotkey_Option")->trigger();
        // Once the key is given up its presses are nobody's.
        QVERIFY(!form.findChild<zd::NativeKeyEvents*>()->nativeEventFilter(
            "test", &fixture.global_hotkey.press_message, nullptr));
    }

    void a_press_with_paste_on_minimises_and_pastes_into_the_previous_window_data() {
        QTest::addColumn<QString>("keystroke");
        QTest::addColumn<QString>("chord");
        QTest::addColumn<bool>("secret");
        QTest::newRow("Ctrl+V") << "Ctrl+V"
                                << "Ctrl+V" << false;
        QTest::newRow("Shift+Insert") << "Shift+Insert"
                                      << "Shift+Ins" << false;
        QTest::newRow("secret button") << "Ctrl+V"
                                       << "Ctrl+V" << true;
    }
    void a_press_with_paste_on_minimises_and_pastes_into_the_previous_window() {
        QFETCH(QString, keystroke);
        QFETCH(QString, chord);
        QFETCH(bool, secret);
        MainWindowFixture fixture(
            ini({"Button1_Caption=Snippet", "Paste_After_Button_Press_Option=1",
                 "Paste_Keystroke=" + keystroke.toStdString(),
                 secret ? "Button1_Secret=1" : "Button1_Secret=0"}));
        // Button 1 copies the text of this file, as the clipboard check below shows.
        fixture.dir.write("KQ1.mem", "pasted text");
        MainWindow& form = fixture.start();
        // A press, not a full click, is enough to copy.
        QTest::mousePress(form.grid().button(1), Qt::LeftButton);
        QCOMPARE(clipboard_text(), QStringLiteral("pasted text"));
        // The window minimises at once with the paste on, even though auto-minimise is not set.
        QVERIFY(form.isMinimized());
        // The paste comes later, so the QTRY macro waits for it.
        QTRY_COMPARE(fixture.foreign_window_paste.pasted.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(zd::testing::FakeGlobalHotkey::name_of(
                     fixture.foreign_window_paste.pasted[0])),
                 chord);
    }

    // Nothing is typed where nothing was copied, or where there is nowhere to go back to; the
    // press does what it always did.
    void a_press_pastes_only_what_it_copied_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<bool>("paste_on");
        QTest::addColumn<bool>("auto_minimise");
        QTest::addColumn<bool>("window_gone");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("session_allows");
        QTest::addColumn<bool>("minimised");
        // The window is minimised only in rows with auto-minimise on, or in rows where a paste was
        // due because the paste is on and there was text.
        QTest::newRow("paste off")
            << std::string("text") << false << false << false << false << true << false;
        QTest::newRow("paste off, auto-minimise")
            << std::string("text") << false << true << false << false << true << true;
        // An empty file copies nothing, so nothing is pasted and the clipboard keeps its old text.
        QTest::newRow("empty text")
            << std::string() << true << false << false << false << true << false;
        QTest::newRow("empty text, auto-minimise")
            << std::string() << true << true << false << false << true << true;
        // The paste is due but fails, quietly and without a message.
        QTest::newRow("window gone")
            << std::string("text") << true << false << true << false << true << true;
        QTest::newRow("another copy's window or a held keyboard: refused quietly")
            << std::string("text") << true << false << false << true << true << true;
        // Where the session forbids pasting, the press behaves like auto-minimise.
        QTest::newRow("session forbids: as auto-minimise")
            << std::string("text") << true << false << false << false << false << true;
    }
    void a_press_pastes_only_what_it_copied() {
        QFETCH(std::string, text);
        QFETCH(bool, paste_on);
        QFETCH(bool, auto_minimise);
        QFETCH(bool, window_gone);
        QFETCH(bool, refused);
        QFETCH(bool, session_allows);
        QFETCH(bool, minimised);
        MainWindowFixture fixture(ini(
            {"Button1_Caption=Snippet",
             paste_on ? "Paste_After_Button_Press_Option=1" : "Paste_After_Button_Press_Option=0",
             auto_minimise ? "AutoMinimise_after_ButtonPress_Option=1"
                           : "AutoMinimise_after_ButtonPress_Option=0"}));
        fixture.dir.write("KQ1.mem", text);
        fixture.foreign_window_paste.window_gone = window_gone;
        fixture.foreign_window_paste.refused = refused;
        fixture.foreign_window_paste.session_allows = session_allows;
        // The clipboard is filled before the press, so a press that copies nothing can be told
        // apart.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        MainWindow& form = fixture.start();
        QTest::mousePress(form.grid().button(1), Qt::LeftButton);
        // Waiting 50 ms gives any delayed paste time to run before its absence is checked.
        QTest::qWait(50);
        QCOMPARE(form.isMinimized(), minimised);
        QVERIFY(fixture.foreign_window_paste.pasted.empty());
        QCOMPARE(clipboard_text(),
                 text.empty() ? QStringLiteral("before") : QString::fromStdString(text));
        // No row shows an error or asks anything.
        QVERIFY(fixture.modal_ui.errors.isEmpty());
        QVERIFY(fixture.prompter.asked.empty());
    }

    void turning_paste_on_where_the_session_forbids_it_says_so() {
        MainWindowFixture fixture;
        fixture.foreign_window_paste.session_allows = false;
        MainWindow& form = fixture.start();
        // The option still turns on where the session forbids it, with one message that points to
        // Auto-Minimise.
        action(form, "Paste_After_Button_Press_Option")->trigger();
        QVERIFY(action(form, "Paste_After_Button_Press_Option")->isChecked());
        QCOMPARE(fixture.prompter.asked.size(), std::size_t{1});
        QVERIFY(fixture.prompter.asked.front().text.find("Auto-Minimise") != std::string::npos);
        action(form, "Paste_After_Button_Press_Option")->trigger();
        QVERIFY(!action(form, "Paste_After_Button_Press_Option")->isChecked());
        // Turning the option off raises no further message.
        QCOMPARE(fixture.prompter.asked.size(), std::size_t{1});
    }

    void the_keystroke_items_are_exclusive() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        // Two rounds show the choice can move back and forth more than once.
        for (int round = 0; round < 2; ++round) {
            action(form, "Paste_Keystroke_Shift_Insert_Option")->trigger();
            QVERIFY(action(form, "Paste_Keystroke_Shift_Insert_Option")->isChecked());
            QVERIFY(!action(form, "Paste_Keystroke_Ctrl_V_Option")->isChecked());
            action(form, "Paste_Keystroke_Ctrl_V_Option")->trigger();
            QVERIFY(action(form, "Paste_Keystroke_Ctrl_V_Option")->isChecked());
            QVERIFY(!action(form, "Paste_Keystroke_Shift_Insert_Option")->isChecked());
        }
        // Triggering the item that is already checked leaves it checked.
        action(form, "Paste_Keystroke_Ctrl_V_Option")->trigger();
        QVERIFY(action(form, "Paste_Keystroke_Ctrl_V_Option")->isChecked());
    }
};

QTEST_MAIN(DesktopKeysTest)
#include "desktop_keys_test.moc"

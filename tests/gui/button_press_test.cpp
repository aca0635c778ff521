/*
 * Presses grid buttons of a started main window and checks what follows. A left press copies the
 * slot's KQn.mem text to the clipboard, and a right or middle press opens the set-up dialog. In
 * erase mode a press empties the slot, and a press on a slot with no caption opens its set-up.
 * Dialogs run through scripts queued in the fixture's modal UI, each script used once in order, so
 * a script still queued at the end proves no dialog opened; unexpected_dialog is queued as that
 * trap. Presses go either to the button or through the window handle at a point mapped from the
 * button, so that they are routed as real input. The file's bytes, the clipboard, the minimised
 * state and the errors list show each outcome.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "core/file_helpers.h"
#include "gui/button_setup_dialog.h"
#include "gui/qt_text.h"
#include "main_window_fixture.h"
#include "platform_break.h"

using zd::ButtonSetupDialog;
using zd::MainWindow;
using zd::testing::action;
using zd::testing::ini;
using zd::testing::kPlatformBreak;
using zd::testing::MainWindowFixture;
using zd::testing::widget;

namespace {

QString clipboard_text() {
    return QApplication::clipboard()->text();
}

void set_clipboard_text(const QString& text) {
    QApplication::clipboard()->setText(text);
}

// What the set-up dialog showed when it opened.
struct SeenDialog {
    QString name;
    std::string text;
};

// A dialog script that records what the dialog showed and cancels it.
zd::testing::ScriptedModalUi::DialogScript record_and_cancel(std::vector<SeenDialog>& seen) {
    // seen is captured by reference, so it must outlive the dialog run. The cast throws
    // std::bad_cast if a dialog of another type opens.
    return [&seen](QDialog& dialog) {
        auto& setup = dynamic_cast<ButtonSetupDialog&>(dialog);
        seen.push_back({setup.Button_Label_Edit->text(), setup.text()});
        // Cancels the dialog, so nothing shown in it is saved.
        return int(QDialog::Rejected);
    };
}

// A script for a dialog that must not open.
int unexpected_dialog(QDialog&) {
    return QDialog::Rejected;
}

// Keeps mouse releases from reaching a widget while it lives.
class SwallowedRelease final : public QObject {
  public:
    // Installs the filter at once and removes it in the destructor, so the wrapper must not
    // outlive the widget. Copies are deleted because two of them would remove the same filter
    // twice.
    explicit SwallowedRelease(QWidget& widget) : widget_(widget) {
        widget_.installEventFilter(this);
    }
    ~SwallowedRelease() override { widget_.removeEventFilter(this); }
    SwallowedRelease(const SwallowedRelease&) = delete;
    SwallowedRelease& operator=(const SwallowedRelease&) = delete;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Swallows every mouse release; all other events go on to the widget.
        return event->type() == QEvent::MouseButtonRelease;
    }

  private:
    QWidget& widget_;
};

std::string windows_1252_cafe() {
    // A byte after "caf" that is not valid UTF-8, so the copy must read this text as Windows-1252.
    return "caf\xE9";
}

}  // namespace

class ButtonPressTest : public QObject {
    Q_OBJECT

  private slots:
    void left_press_copies_the_slots_text_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("clipboard");
        // Both LF and CRLF become kPlatformBreak, and a final break is kept. After a leading UTF-8
        // mark the rest is read as UTF-8 and the mark itself is dropped.
        QTest::newRow("lone LF breaks")
            << QByteArray("one\ntwo\nthree") << QString("one%1two%1three").arg(kPlatformBreak);
        QTest::newRow("a final break is kept")
            << QByteArray("one\r\ntwo\r\n") << QString("one%1two%1").arg(kPlatformBreak);
        QTest::newRow("a single break") << QByteArray("\r\n") << QString(kPlatformBreak);
        QTest::newRow("Windows-1252")
            << QByteArray::fromStdString(windows_1252_cafe()) << QStringLiteral("caf\u00e9");
        QTest::newRow("UTF-8 behind its mark")
            << QByteArray("\xEF\xBB\xBF\xCE\xA9 \xE2\x89\xA0\r\nx")
            << QString("\u03a9 \u2260%1x").arg(kPlatformBreak);
    }
    void left_press_copies_the_slots_text() {
        QFETCH(QByteArray, file);
        QFETCH(QString, clipboard);
        MainWindowFixture fixture(ini({"Button1_Caption=Snippet"}));
        fixture.dir.write("KQ1.mem", file.toStdString());
        MainWindow& form = fixture.start();
        set_clipboard_text(QStringLiteral("before"));
        QTest::mousePress(form.grid().button(1), Qt::LeftButton);
        QCOMPARE(clipboard_text(), clipboard);
        QVERIFY(fixture.modal_ui.errors.isEmpty());
        // The fixture has no AutoMinimise setting here, and the window stays up after a copy.
        QVERIFY(!form.isMinimized());
        // The file is only read.
        QCOMPARE(fixture.dir.read("KQ1.mem"), file.toStdString());
    }

    // Group 2 is shown first, so button 3 stands for slot (2 - 1) * 15 + 3 = 18 and copies
    // KQ18.mem, not KQ3.mem.
    void the_slot_depends_on_the_first_visible_group() {
        MainWindowFixture fixture(
            ini({"Button_Group_SpinEdit=2", "Button18_Caption=Eighteen", "Button3_Caption=Three"}));
        fixture.dir.write("KQ3.mem", "slot three");
        fixture.dir.write("KQ18.mem", "slot eighteen");
        MainWindow& form = fixture.start();
        QTest::mousePress(form.grid().button(3), Qt::LeftButton);
        QCOMPARE(clipboard_text(), QStringLiteral("slot eighteen"));
    }

    void the_copy_acts_on_the_press_not_the_release() {
        MainWindowFixture fixture(ini({"Button1_Caption=Snippet"}));
        fixture.dir.write("KQ1.mem", "pressed");
        MainWindow& form = fixture.start();
        set_clipboard_text(QStringLiteral("before"));
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {},
                          form.grid().button(1)->mapTo(&form, QPoint(5, 5)));
        // The clipboard already holds the text before any release, so the copy is done on the
        // press.
        QCOMPARE(clipboard_text(), QStringLiteral("pressed"));
        QVERIFY2(form.grid().button(1)->isDown(), "a held button shows the press");
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {},
                            form.grid().button(1)->mapTo(&form, QPoint(5, 5)));
        QVERIFY(!form.grid().button(1)->isDown());
    }

    // A press whose release never reaches the button must not leave it drawn down: the
    // set-up dialog takes the release, or the window is minimised before it comes.
    void a_press_ended_elsewhere_leaves_the_button_up_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QString>("setting");
        QTest::newRow("set-up dialog") << Qt::RightButton << QString();
        QTest::newRow("auto-minimise")
            << Qt::LeftButton << QStringLiteral("AutoMinimise_after_ButtonPress_Option=1");
    }
    void a_press_ended_elsewhere_leaves_the_button_up() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QString, setting);
        MainWindowFixture fixture(ini({"Button1_Caption=Snippet", setting.toStdString()}));
        fixture.dir.write("KQ1.mem", "text");
        MainWindow& form = fixture.start();
        const QPoint at = form.grid().button(1)->mapTo(&form, QPoint(5, 5));
        std::vector<SeenDialog> seen;
        fixture.modal_ui.dialogs.push_back([&](QDialog& dialog) {
            // A modal dialog blocks the main window: the release is counted but never
            // delivered to the button.
            SwallowedRelease blocked(*form.grid().button(1));
            QTest::mouseRelease(form.windowHandle(), button, {}, at);
            return record_and_cancel(seen)(dialog);
        });
        QTest::mousePress(form.windowHandle(), button, {}, at);
        // The release never reached the button, yet it must be up. In the left-press row no dialog
        // opens, so seen stays empty and minimising is what takes the release away.
        QVERIFY(!form.grid().button(1)->isDown());
        QCOMPARE(seen.size(), std::size_t(button == Qt::RightButton ? 1 : 0));
        QTest::mouseRelease(form.windowHandle(), button, {}, at);
    }

    void no_text_leaves_the_clipboard_and_still_minimises_data() {
        QTest::addColumn<bool>("file_exists");
        // An absent file and a zero-byte file both count as no text.
        QTest::newRow("absent file") << false;
        QTest::newRow("zero-byte file") << true;
    }
    void no_text_leaves_the_clipboard_and_still_minimises() {
        QFETCH(bool, file_exists);
        MainWindowFixture fixture(
            ini({"Button1_Caption=Empty", "AutoMinimise_after_ButtonPress_Option=1"}));
        if (file_exists) {
            fixture.dir.write("KQ1.mem", "");
        }
        MainWindow& form = fixture.start();
        set_clipboard_text(QStringLiteral("kept"));
        QTest::mousePress(form.grid().button(1), Qt::LeftButton);
        // The clipboard keeps its old text, but AutoMinimise still minimises, and an absent file
        // is not created.
        QCOMPARE(clipboard_text(), QStringLiteral("kept"));
        QVERIFY(form.isMinimized());
        QCOMPARE(fixture.dir.exists("KQ1.mem"), file_exists);
    }

    void a_copy_minimises_only_with_auto_minimise() {
        MainWindowFixture fixture(
            ini({"Button1_Caption=Snippet", "AutoMinimise_after_ButtonPress_Option=1"}));
        fixture.dir.write("KQ1.mem", "text");
        MainWindow& form = fixture.start();
        QTest::mousePress(form.grid().button(1), Qt::LeftButton);
        QCOMPARE(clipboard_text(), QStringLiteral("text"));
        // With AutoMinimise set, a successful copy minimises the window; the first test, without
        // it, left the window up.
        QVERIFY(form.isMinimized());
    }

    void a_button_without_text_does_not_copy_the_previous_one_again() {
        MainWindowFixture fixture(ini({"Button1_Caption=A", "Button2_Caption=B"}));
        fixture.dir.write("KQ1.mem", "text of A");
        MainWindow& form = fixture.start();
        QTest::mousePress(form.grid().button(1), Qt::LeftButton);
        QCOMPARE(clipboard_text(), QStringLiteral("text of A"));
        set_clipboard_text(QStringLiteral("copied elsewhere"));
        // Button 2 has a caption but no file, so nothing is copied; the text taken from button 1
        // is not reused.
        QTest::mousePress(form.grid().button(2), Qt::LeftButton);
        QCOMPARE(clipboard_text(), QStringLiteral("copied elsewhere"));
    }

    void an_unreadable_file_is_reported_and_changes_nothing() {
        MainWindowFixture fixture(
            ini({"Button1_Caption=Broken", "AutoMinimise_after_ButtonPress_Option=1"}));
        // A directory named KQ1.mem cannot be opened as a file, so the read fails.
        std::filesystem::create_directory(fixture.dir / "KQ1.mem");
        MainWindow& form = fixture.start();
        set_clipboard_text(QStringLiteral("kept"));
        QTest::mousePress(form.grid().button(1), Qt::LeftButton);
        // One error naming the path in display form is shown. The clipboard is left alone and the
        // window stays up despite AutoMinimise.
        QCOMPARE(fixture.modal_ui.errors,
                 QStringList{zd::to_qstring("Cannot open file " +
                                            zd::display_path(fixture.dir / "KQ1.mem") + ".")});
        QCOMPARE(clipboard_text(), QStringLiteral("kept"));
        QVERIFY(!form.isMinimized());
    }

    void a_left_press_on_an_undefined_button_opens_its_set_up() {
        // An empty caption marks slot 17 as undefined even though it has text. With group 2 first,
        // button 2 shows slot 17.
        MainWindowFixture fixture(ini({"Button_Group_SpinEdit=2", "Button17_Caption="}));
        fixture.dir.write("KQ17.mem", "text without a name");
        MainWindow& form = fixture.start();
        set_clipboard_text(QStringLiteral("kept"));
        std::vector<SeenDialog> seen;
        fixture.modal_ui.dialogs.push_back(record_and_cancel(seen));
        // The left press opens the set-up with an empty name and the slot's text, and copies
        // nothing.
        QTest::mousePress(form.grid().button(2), Qt::LeftButton);
        QCOMPARE(seen.size(), std::size_t{1});
        QCOMPARE(seen[0].name, QString());
        QCOMPARE(seen[0].text, std::string("text without a name"));
        QCOMPARE(clipboard_text(), QStringLiteral("kept"));
    }

    // Drag-and-move mode takes only the left press for itself.
    void right_and_middle_presses_open_the_set_up_without_copying_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("dragging");
        QTest::newRow("right") << Qt::RightButton << false;
        QTest::newRow("middle") << Qt::MiddleButton << false;
        QTest::newRow("right in drag-and-move mode") << Qt::RightButton << true;
        QTest::newRow("middle in drag-and-move mode") << Qt::MiddleButton << true;
    }
    void right_and_middle_presses_open_the_set_up_without_copying() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, dragging);
        MainWindowFixture fixture(
            ini({"Button5_Caption=Five", "Dont_Show_Button_Drag_Message_CheckBox=1"}));
        fixture.dir.write("KQ5.mem", "line 1\nline 2");
        MainWindow& form = fixture.start();
        if (dragging) {
            action(form, "Button_DragMove_Mode_Option")->trigger();
            QVERIFY(action(form, "Button_DragMove_Mode_Option")->isChecked());
        }
        set_clipboard_text(QStringLiteral("kept"));
        std::vector<SeenDialog> seen;
        fixture.modal_ui.dialogs.push_back(record_and_cancel(seen));
        // Through the window, as a real press arrives, so a context menu could interfere.
        const QPoint at = form.grid().button(5)->mapTo(&form, QPoint(5, 5));
        QTest::mousePress(form.windowHandle(), button, {}, at);
        QTest::mouseRelease(form.windowHandle(), button, {}, at);
        QCOMPARE(seen.size(), std::size_t{1});
        QCOMPARE(seen[0].name, QStringLiteral("Five"));
        // The file has a lone LF, yet the dialog shows CRLF.
        QCOMPARE(seen[0].text, std::string("line 1\r\nline 2"));
        QCOMPARE(clipboard_text(), QStringLiteral("kept"));
        QVERIFY(fixture.modal_ui.dialogs.empty());
        // The one script was used and the caption is still Five, since the dialog was cancelled.
        QCOMPARE(form.grid().caption(5), QStringLiteral("Five"));
    }

    void a_double_click_runs_the_path_twice() {
        MainWindowFixture fixture(ini({"Button1_Caption=One"}));
        MainWindow& form = fixture.start();
        std::vector<SeenDialog> seen;
        fixture.modal_ui.dialogs.push_back(record_and_cancel(seen));
        fixture.modal_ui.dialogs.push_back(record_and_cancel(seen));
        // Two scripts record and a third one traps: the double click must open the set-up exactly
        // twice, leaving only the trap queued.
        fixture.modal_ui.dialogs.push_back(unexpected_dialog);
        QTest::mouseDClick(form.windowHandle(), Qt::RightButton, {},
                           form.grid().button(1)->mapTo(&form, QPoint(5, 5)));
        QCOMPARE(seen.size(), std::size_t{2});
        QCOMPARE(fixture.modal_ui.dialogs.size(), std::size_t{1});
    }

    void space_and_enter_on_a_focused_button_do_nothing() {
        MainWindowFixture fixture(ini({"Button1_Caption=One"}));
        fixture.dir.write("KQ1.mem", "text");
        MainWindow& form = fixture.start();
        // The window must be active for key clicks on its handle to reach the focused button.
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mousePress(form.grid().button(1), Qt::LeftButton);
        QTest::mouseRelease(form.grid().button(1), Qt::LeftButton);
        // The press gives the button the focus.
        QCOMPARE(QApplication::focusWidget(), form.grid().button(1));
        set_clipboard_text(QStringLiteral("copied elsewhere"));
        fixture.modal_ui.dialogs.push_back(unexpected_dialog);
        // None of these keys may click the focused button: no copy, no dialog, no error, and the
        // focus stays put.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(form.windowHandle(), key);
        }
        QCOMPARE(QApplication::focusWidget(), form.grid().button(1));
        QCOMPARE(clipboard_text(), QStringLiteral("copied elsewhere"));
        QCOMPARE(fixture.modal_ui.dialogs.size(), std::size_t{1});
        QVERIFY(fixture.modal_ui.errors.isEmpty());
    }

    void in_erase_mode_every_press_erases_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("file_exists");
        QTest::newRow("left") << Qt::LeftButton << true;
        QTest::newRow("right") << Qt::RightButton << true;
        QTest::newRow("middle") << Qt::MiddleButton << true;
        QTest::newRow("no file yet") << Qt::LeftButton << false;
    }
    void in_erase_mode_every_press_erases() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, file_exists);
        MainWindowFixture fixture(ini({"Button2_Caption=Two", "Button3_Caption=Three",
                                       "Dont_Show_Button_Delete_Message_CheckBox=1"}));
        if (file_exists) {
            fixture.dir.write("KQ2.mem", "text of two");
        }
        fixture.dir.write("KQ3.mem", "text of three");
        MainWindow& form = fixture.start();
        form.findChild<QAction*>(QStringLiteral("Erase_Button_Mode_Option"))->trigger();
        set_clipboard_text(QStringLiteral("kept"));
        fixture.modal_ui.dialogs.push_back(unexpected_dialog);
        // Erasing blanks the caption and leaves a zero-byte KQ2.mem, created even in the row where
        // there was no file yet. The settings then hold an empty Button2_Caption line.
        QTest::mousePress(form.grid().button(2), button);
        QCOMPARE(form.grid().caption(2), QString());
        QVERIFY(fixture.dir.exists("KQ2.mem"));
        QCOMPARE(fixture.dir.read("KQ2.mem"), std::string());
        QVERIFY(fixture.settings_file().find("Button2_Caption=\r\n") != std::string::npos);
        QCOMPARE(clipboard_text(), QStringLiteral("kept"));
        QCOMPARE(fixture.modal_ui.dialogs.size(), std::size_t{1});
        QVERIFY(fixture.prompter.asked.empty());
        // The neighbour is untouched and the mode stays on.
        QCOMPARE(form.grid().caption(3), QStringLiteral("Three"));
        QCOMPARE(fixture.dir.read("KQ3.mem"), std::string("text of three"));
        QVERIFY(action(form, "Erase_Button_Mode_Option")->isChecked());
    }

    void a_press_on_another_control_does_nothing() {
        MainWindowFixture fixture(ini({"Button1_Caption=One"}));
        fixture.dir.write("KQ1.mem", "text");
        MainWindow& form = fixture.start();
        set_clipboard_text(QStringLiteral("kept"));
        // The group name edit is no grid button, so a press there leaves the clipboard alone.
        QTest::mousePress(widget<QLineEdit>(form, "Button_Group_Name_Edit"), Qt::LeftButton);
        QCOMPARE(clipboard_text(), QStringLiteral("kept"));
    }
};

QTEST_MAIN(ButtonPressTest)
#include "button_press_test.moc"

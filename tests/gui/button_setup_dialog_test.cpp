/*
 * Checks the button setup dialog on its own: the place, caption and tooltip of each named control,
 * the fixed window size and fonts, focus and tab order when shown, which keys and clicks close it
 * with which result, the length limit of the name field, and that Enter on a tool button or in the
 * text box does not close it. Each case builds a fresh dialog through SetupFormFixture. Cases that
 * need real focus and key handling run the true modal loop through exec_with, whose callback acts
 * once the window is exposed and must leave the dialog closed.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "gui/button_setup_dialog.h"
#include "main_window_fixture.h"
#include "window_titles.h"

using zd::ButtonSetupDialog;
using zd::testing::ScriptedModalUi;
using zd::testing::ScriptedPrompter;

namespace {

// The dialog on its own, as the program creates it.
struct SetupFormFixture {
    // Declared before form, so both exist when form is built with references to them. Members are
    // destroyed in reverse order, so both also outlive form.
    ScriptedPrompter prompter;
    ScriptedModalUi modal_ui;
    // A null parent makes the dialog a top-level window of its own.
    ButtonSetupDialog form{nullptr, prompter, modal_ui};
};

// Runs the dialog's real modal loop; `act` runs once it is open and must close it.
template <typename Act>
int exec_with(ButtonSetupDialog& form, Act act) {
    // A zero-delay timer fires only once exec has entered its event loop, so act runs against the
    // open dialog. act is copied into the lambda, while form is captured by reference and must
    // outlive the call.
    QTimer::singleShot(0, &form, [&form, act] {
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        act();
        // A dialog still open here failed the case; close it so the test goes on.
        if (form.isVisible()) {
            // -1 matches neither Accepted nor Rejected, so any case that compares the result also
            // fails.
            form.done(-1);
        }
    });
    // Blocks until the dialog closes and returns its result code.
    return form.exec();
}

}  // namespace

class ButtonSetupFormTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row names a child widget by object name and gives its exact geometry, its text for push
    // buttons and check boxes, and its tooltip. For push buttons, an empty hint also means the
    // button has no icon.
    void controls_are_placed_as_designed_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("frame") << "Bevel1" << QRect(4, 4, 417, 275) << ""
                               << "";
        QTest::newRow("name field") << "Button_Label_Edit" << QRect(108, 16, 197, 21) << ""
                                    << "";
        QTest::newRow("text box") << "Button_Lines_Memo" << QRect(16, 64, 397, 155) << ""
                                  << "";
        QTest::newRow("reset") << "Reset_Erase_BitBtn" << QRect(11, 224, 200, 25)
                               << "Erase / Reset Button"
                               << "Erase and Reset the Button's Definition.";
        QTest::newRow("load") << "Load_From_File_BitBtn" << QRect(11, 250, 200, 25)
                              << "Load from File"
                              << "Load the Button's text from a Text File.";
        QTest::newRow("paste") << "Copy_From_Clipboard_BitBtn" << QRect(215, 224, 200, 25)
                               << "Copy from Clipboard"
                               << "Copy Text from the Clipboard to the current cursor location.";
        QTest::newRow("replace")
            << "Erase_Copy_From_Clipboard_BitBtn" << QRect(215, 250, 200, 25)
            << "Erase then Clipboard Copy"
            << "Copy Text from the Clipboard and completely erase any text currently in the Button "
               "Text.";
        // OK and Cancel start at y 284 and end at 313. The check box below starts at 319 and ends
        // at 339, inside the 343-pixel height checked in the window test.
        QTest::newRow("ok") << "OKBtn" << QRect(124, 284, 77, 29) << "OK"
                            << "";
        QTest::newRow("cancel") << "CancelBtn" << QRect(224, 284, 77, 29) << "Cancel"
                                << "";
        // Below every other control, which keep their places.
        QTest::newRow("secret mark")
            << "Keep_Secret_CheckBox" << QRect(16, 319, 397, 20) << "Keep out of clipboard history"
            << "Copies of this button ask clipboard histories not to keep them, are taken off the "
               "clipboard again after a while (Tools menu), and Find never searches or shows this "
               "text.";
    }
    void controls_are_placed_as_designed() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        SetupFormFixture fixture;
        // findChild searches all descendants, so a control placed inside the frame is still found;
        // a missing name fails the row here.
        auto* control = fixture.form.findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->toolTip(), hint);
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), caption);
            // Buttons with a tooltip carry an icon and the others do not, so an icon on OK or
            // Cancel fails this check.
            QCOMPARE(button->icon().isNull(), hint.isEmpty());
        }
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            QCOMPARE(box->text(), caption);
        }
    }

    void the_window_is_fixed_with_its_title_labels_and_fonts() {
        SetupFormFixture fixture;
        ButtonSetupDialog& form = fixture.form;
        QCOMPARE(form.windowTitle(), QString::fromLatin1(zd::testing::kSetupDialogTitle));
        // Equal minimum and maximum sizes fix the window at 426 by 343.
        QCOMPARE(form.minimumSize(), QSize(426, 343));
        QCOMPARE(form.maximumSize(), QSize(426, 343));
        QCOMPARE(form.font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(form.font().pointSize(), 8);
        QVERIFY(form.font().bold());
        QCOMPARE(form.Button_Label_Label->text(), QStringLiteral("Button Name :"));
        QCOMPARE(form.Button_Label_Label->pos(), QPoint(16, 20));
        QCOMPARE(form.Button_Text_Label->text(), QStringLiteral("Button Text :"));
        QCOMPARE(form.Button_Text_Label->pos(), QPoint(16, 48));
        const QFont memo = form.Button_Lines_Memo->font();
        QCOMPARE(memo.family(), QStringLiteral("Courier New"));
        // The text box font is given in pixels, while the dialog font is given in points.
        QCOMPARE(memo.pixelSize(), 13);
        QVERIFY(!memo.bold());
        // With no wrapping and both scroll bars always shown, each stored line stays on one visual
        // line.
        QCOMPARE(form.Button_Lines_Memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(form.Button_Lines_Memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(form.Button_Lines_Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // OK being the default button is what lets Enter in the name field accept the dialog in
        // the closing cases.
        QVERIFY(form.OKBtn->isDefault());
        QVERIFY(!form.CancelBtn->isDefault());
    }

    void it_is_a_hidden_window_of_the_main_window() {
        zd::testing::MainWindowFixture fixture;
        zd::MainWindow& main_window = fixture.start();
        ButtonSetupDialog* setup = &main_window.program_windows().button_setup();
        // The dialog is parented to the main window yet is still a separate top-level window, and
        // it stays hidden until asked for.
        QCOMPARE(setup->parent(), &main_window);
        QVERIFY(setup->isWindow());
        QVERIFY(!setup->isVisible());
    }

    void on_show_it_is_centred_and_the_name_field_has_the_focus() {
        SetupFormFixture fixture;
        ButtonSetupDialog& form = fixture.form;
        QWidget* focused = nullptr;
        QPoint centre;
        exec_with(form, [&] {
            // Read inside the loop, while the dialog is shown and active; after exec returns,
            // focus is elsewhere.
            focused = QApplication::focusWidget();
            centre = form.frameGeometry().center();
            form.reject();
        });
        QCOMPARE(focused, form.Button_Label_Edit);
        const QPoint screen_centre = form.screen()->availableGeometry().center();
        // Two pixels of Manhattan distance allow for rounding when an odd size is halved. The
        // failure message prints the centre that was found.
        QVERIFY2((centre - screen_centre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    }

    void tab_goes_from_the_name_to_the_text_and_on() {
        SetupFormFixture fixture;
        ButtonSetupDialog& form = fixture.form;
        QList<QWidget*> visited;
        exec_with(form, [&] {
            // Eight presses record the focus before each press, so the list holds the starting
            // widget and the next seven. Where focus goes after Cancel is not checked.
            for (int i = 0; i < 8; ++i) {
                visited << QApplication::focusWidget();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            form.reject();
        });
        const QList<QWidget*> expected{form.Button_Label_Edit,
                                       form.Button_Lines_Memo,
                                       form.Reset_Erase_BitBtn,
                                       form.Load_From_File_BitBtn,
                                       form.Copy_From_Clipboard_BitBtn,
                                       form.Erase_Copy_From_Clipboard_BitBtn,
                                       form.OKBtn,
                                       form.CancelBtn};
        QCOMPARE(visited, expected);
    }

    void keys_and_buttons_close_it_with_their_result_data() {
        // Each row names one way to close the running dialog and the result exec must return.
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter in the name field") << "enter" << int(QDialog::Accepted);
        QTest::newRow("OK") << "ok" << int(QDialog::Accepted);
        QTest::newRow("Esc") << "escape" << int(QDialog::Rejected);
        QTest::newRow("Cancel") << "cancel" << int(QDialog::Rejected);
        QTest::newRow("close box") << "close" << int(QDialog::Rejected);
        // A focused button, not the default one, answers Enter.
        QTest::newRow("Enter on Cancel") << "enter on cancel" << int(QDialog::Rejected);
    }
    void keys_and_buttons_close_it_with_their_result() {
        QFETCH(QString, how);
        QFETCH(int, result);
        SetupFormFixture fixture;
        ButtonSetupDialog& form = fixture.form;
        const int closed_with = exec_with(form, [&] {
            if (how == "enter") {
                // Return in a line edit goes to the default button, OK.
                QTest::keyClick(form.Button_Label_Edit, Qt::Key_Return);
            } else if (how == "ok") {
                QTest::mouseClick(form.OKBtn, Qt::LeftButton);
            } else if (how == "escape") {
                QTest::keyClick(form.Button_Label_Edit, Qt::Key_Escape);
            } else if (how == "enter on cancel") {
                form.CancelBtn->setFocus();
                // A focused push button takes Enter itself, so Cancel answers instead of the
                // default OK.
                QTest::keyClick(form.CancelBtn, Qt::Key_Return);
            } else if (how == "cancel") {
                QTest::mouseClick(form.CancelBtn, Qt::LeftButton);
            } else {
                // The close box case: close() on a dialog rejects it.
                form.close();
            }
        });
        QCOMPARE(closed_with, result);
    }

    // The settings file keeps 2047 characters of a caption; a character beyond the Basic
    // Multilingual Plane is one character there though two UTF-16 units here.
    void the_name_field_holds_what_the_settings_file_keeps_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");  // -1: the text is set whole
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("after");
        const QString face = QString::fromUcs4(U"\U0001F600");
        const QString full(2047, 'a');
        // At 2047 characters the field is full, so one more character is dropped and the text
        // stays as it was.
        QTest::newRow("one more at the limit") << full << 2047 << "b" << full;
        // 2040 plus 10 would make 2050, so only 7 of the b's fit.
        QTest::newRow("a paste cut to what fits") << QString(2040, 'a') << 2040 << QString(10, 'b')
                                                  << QString(2040, 'a') + QString(7, 'b');
        // 2045 characters leave room for 2. Inserted at position 1, they go after the first a, and
        // all 2044 a's after the cursor are kept.
        QTest::newRow("a paste inside keeps the text after it") << QString(2045, 'a') << 1 << "bbbb"
                                                                << "abb" + QString(2044, 'a');
        // Three faces take six UTF-16 units but count as three characters. 2045 leaves room for
        // two faces, which makes 2049 units in all.
        QTest::newRow("characters beyond the plane count once")
            << QString(2045, 'a') << 2045 << face + face + face << QString(2045, 'a') + face + face;
        // 2046 characters leave room for one more, which is taken as the whole first face (two
        // units), never as half of the second.
        QTest::newRow("a character is never split")
            << QString(2046, 'a') << 2046 << face + face << QString(2046, 'a') + face;
        // setText is cut as well: 2040 c's plus 7 of the 10 faces fill the 2047, and the tail is
        // dropped.
        QTest::newRow("a text set whole keeps its beginning")
            << QString() << -1 << QString(2040, 'c') + face.repeated(10) + "tail"
            << QString(2040, 'c') + face.repeated(7);
    }
    void the_name_field_holds_what_the_settings_file_keeps() {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, inserted);
        QFETCH(QString, after);
        SetupFormFixture fixture;
        QLineEdit* field = fixture.form.Button_Label_Edit;
        // -1 in the cursor column sets the whole text instead of inserting at a position.
        if (cursor < 0) {
            field->setText(inserted);
        } else {
            field->setText(before);
            field->setCursorPosition(cursor);
            field->insert(inserted);
        }
        QCOMPARE(field->text(), after);
    }

    void enter_on_a_focused_tool_runs_that_tool() {
        SetupFormFixture fixture;
        ButtonSetupDialog& form = fixture.form;
        form.Button_Label_Edit->setText(QStringLiteral("Name"));
        // set_text takes a std::string; text() returns one, with CR LF at line breaks as the
        // text-box case shows.
        form.set_text("text");
        bool still_open = false;
        exec_with(form, [&] {
            form.Reset_Erase_BitBtn->setFocus();
            // Enter on the focused Reset button runs the reset instead of accepting, so the dialog
            // stays open and both fields end empty.
            QTest::keyClick(form.Reset_Erase_BitBtn, Qt::Key_Return);
            still_open = form.isVisible();
            form.reject();
        });
        QVERIFY(still_open);
        QCOMPARE(form.Button_Label_Edit->text(), QString());
        QCOMPARE(form.text(), std::string());
    }

    void enter_in_the_text_box_starts_a_new_line() {
        SetupFormFixture fixture;
        ButtonSetupDialog& form = fixture.form;
        bool still_open = false;
        exec_with(form, [&] {
            form.Button_Lines_Memo->setFocus();
            QTest::keyClicks(form.Button_Lines_Memo, QStringLiteral("one"));
            QTest::keyClick(form.Button_Lines_Memo, Qt::Key_Return);
            QTest::keyClicks(form.Button_Lines_Memo, QStringLiteral("two"));
            still_open = form.isVisible();
            form.reject();
        });
        QVERIFY(still_open);
        // Each typed Return adds a new line, which text() reports as CR LF, and the dialog stays
        // open.
        QCOMPARE(form.text(), std::string("one\r\ntwo"));
    }
};

// Generates a main that creates the QApplication and runs every private slot. The moc include
// supplies the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(ButtonSetupFormTest)
#include "button_setup_dialog_test.moc"

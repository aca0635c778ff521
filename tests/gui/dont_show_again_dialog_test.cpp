/*
 * Exercises the dont-show-again message dialog with Qt Test. The DontShowAgain holder builds a
 * dialog already prepared with a title and six lines. It shows the dialog, waits until it is the
 * active window, and sends keys and left clicks through the dialog's window handle, so they arrive
 * the way real input would. For the modal case, exec_while uses a zero-delay single-shot timer to
 * queue the user's actions, so they run inside the dialog's own exec loop; the outcome is read
 * only after exec returns. Each test slot builds its own dialog, so no state carries from one test
 * to the next.
 */
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <functional>

#include "gui/dont_show_again_dialog.h"

using zd::DontShowAgainDialog;

namespace {

// The blank first, third and fifth entries check that empty lines survive as paragraphs of their
// own; six entries give the six text blocks counted in the lines test.
const QStringList kSixLines{"", "Headline :", "", "An explanation of what happens now.",
                            "", "A warning."};

struct DontShowAgain {
    // Preparing in the constructor means every test starts with the title "A message :" and
    // kSixLines in place before any show.
    DontShowAgain() : dialog(nullptr) { dialog.prepare(QStringLiteral("A message :"), kSixLines); }

    bool show() {
        dialog.show();
        dialog.activateWindow();
        // Returns false when the window never becomes active, and callers wrap it in QVERIFY, so
        // no key is sent to an inactive window.
        return QTest::qWaitForWindowActive(&dialog);
    }

    // Sent to the window handle rather than to a widget, so the key goes to whichever widget holds
    // focus.
    void press(Qt::Key key) { QTest::keyClick(dialog.windowHandle(), key); }
    void click(QWidget* widget, QPoint point) {
        // The point is given in the widget's own coordinates and mapped into the dialog, because
        // the window handle takes window coordinates. For example, (8, 8) on a box whose top left
        // sits at (232, 171) in the dialog lands at (240, 179).
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, widget->mapTo(&dialog, point));
    }
    // Defaults to the widget's centre: for the 82 by 25 OK button, QRect::center gives (40, 12).
    void click(QWidget* widget) { click(widget, widget->rect().center()); }

    DontShowAgainDialog dialog;
};

// Runs the dialog's own modal loop and acts on the open dialog from inside it.
void exec_while(QDialog& dialog, const std::function<void()>& user) {
    // exec() blocks until the dialog closes, so the actions have to be queued beforehand; a
    // zero-interval timer fires only once the loop inside exec is running.
    QTimer act;
    act.setSingleShot(true);
    // Using the dialog as the context object makes the lambda run in the dialog's thread, and the
    // connection goes away with the dialog.
    QObject::connect(&act, &QTimer::timeout, &dialog, user);
    act.start(0);
    dialog.exec();
}

}  // namespace

class DialogDontShowAgainFormTest : public QObject {
    Q_OBJECT

  private slots:
    void looks_as_designed() {
        DontShowAgain message;
        QVERIFY(message.show());
        DontShowAgainDialog& d = message.dialog;
        // Equal minimum and maximum sizes mean the user cannot resize the 400 by 196 dialog.
        QCOMPARE(d.size(), QSize(400, 196));
        QCOMPARE(d.minimumSize(), d.maximumSize());
        // The title bar carries no close, system menu or minimise/maximise buttons.
        QVERIFY(!d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!d.windowFlags().testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!d.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
        QCOMPARE(d.font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(d.font().pixelSize(), 13);
        QCOMPARE(d.windowTitle(), QStringLiteral("A message :"));

        // Laid out on show from the client size: memo W - 10 by H - 30, OK at H - 26 and the
        // box one pixel lower.
        QCOMPARE(d.Message_Memo->geometry(), QRect(2, 2, 390, 166));
        // Worked from the rule above with a 196-pixel client height: OK's top is 196 - 26 = 170
        // and the box's is 171, while the memo's 390 by 166 is 400 - 10 by 196 - 30.
        QCOMPARE(d.Exit_Button->geometry(), QRect(131, 170, 82, 25));
        QCOMPARE(d.Dont_Show_This_Again_CheckBox->geometry(), QRect(232, 171, 165, 17));
        QCOMPARE(d.Reset_Button->y(), 170);
        // Reset shares OK's row at y 170 but starts hidden.
        QVERIFY(d.Reset_Button->isHidden());

        QVERIFY(d.Message_Memo->isReadOnly());
        // The memo's background is compared with the dialog's button colour, not with an edit
        // field's base colour.
        QCOMPARE(d.Message_Memo->palette().color(QPalette::Base),
                 d.palette().color(QPalette::Button));
        QCOMPARE(d.Message_Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(d.Exit_Button->text(), QStringLiteral("OK"));
        QCOMPARE(d.Exit_Button->toolTip(), QStringLiteral("Click to continue ..."));
        QVERIFY(!d.Exit_Button->icon().isNull());
        // OK is not a default button, so keys reach it only through focus, which the last check
        // here and the click-in-text test depend on.
        QVERIFY(!d.Exit_Button->isDefault());
        QCOMPARE(d.Dont_Show_This_Again_CheckBox->text(), QStringLiteral("Don't Show This Again"));
        QCOMPARE(d.Dont_Show_This_Again_CheckBox->toolTip(),
                 QStringLiteral("Don't show this message again in the future"));
        QCOMPARE(d.Reset_Button->text(), QStringLiteral("Reset"));
        QCOMPARE(QApplication::focusWidget(), d.Exit_Button);
    }

    void the_lines_stand_as_given_with_their_blank_lines() {
        DontShowAgain message;
        // lines() gives back exactly what was prepared, blanks included. The memo joins the lines
        // with '\n', and a block count of 6 shows that none were merged or dropped.
        QCOMPARE(message.dialog.lines(), kSixLines);
        QCOMPARE(message.dialog.Message_Memo->toPlainText(), kSixLines.join('\n'));
        QCOMPARE(message.dialog.Message_Memo->document()->blockCount(), 6);
    }

    void reset_empties_the_text_and_unticks_the_box() {
        DontShowAgain message;
        message.dialog.Dont_Show_This_Again_CheckBox->setChecked(true);
        // A single call empties both the stored lines and the memo and unticks the box.
        message.dialog.clear_notice();
        QVERIFY(message.dialog.lines().isEmpty());
        QCOMPARE(message.dialog.Message_Memo->toPlainText(), QString());
        QVERIFY(!message.dialog.dont_show_again());

        // Ticking again before prepare shows that prepare also unticks, so an earlier answer never
        // carries into the next message.
        message.dialog.Dont_Show_This_Again_CheckBox->setChecked(true);
        message.dialog.prepare(QStringLiteral("Another :"), {"Only this."});
        QCOMPARE(message.dialog.windowTitle(), QStringLiteral("Another :"));
        QCOMPARE(message.dialog.Message_Memo->toPlainText(), QStringLiteral("Only this."));
        QVERIFY(!message.dialog.dont_show_again());
    }

    void tab_never_reaches_the_text() {
        DontShowAgain message;
        QVERIFY(message.show());
        // Several presses let the focus cycle wrap around; after each one, the memo must still not
        // hold focus.
        for (int press = 0; press < 4; ++press) {
            message.press(Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != message.dialog.Message_Memo);
        }
    }

    void a_click_in_the_text_gives_the_keys_back_to_ok_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void a_click_in_the_text_gives_the_keys_back_to_ok() {
        QFETCH(int, key);
        DontShowAgain message;
        QVERIFY(message.show());
        // A click at (40, 40) inside the text viewport must hand focus back to OK, so the key that
        // follows presses it.
        message.click(message.dialog.Message_Memo->viewport(), {40, 40});
        QCOMPARE(QApplication::focusWidget(), message.dialog.Exit_Button);
        message.press(static_cast<Qt::Key>(key));
        // Each of the three keys presses OK, which closes and hides the dialog.
        QVERIFY(message.dialog.isHidden());
    }

    void escape_does_not_close() {
        DontShowAgain message;
        QVERIFY(message.show());
        // Escape normally rejects a QDialog; here the dialog must stay visible.
        message.press(Qt::Key_Escape);
        QVERIFY(message.dialog.isVisible());
    }

    void the_outcome_is_the_tick_when_ok_is_pressed_data() {
        QTest::addColumn<int>("clicks_on_the_box");
        QTest::addColumn<bool>("ticked");
        // The box flips on each click, so 0 clicks leave it unticked, 1 ticks it and 2 untick it
        // again.
        QTest::newRow("left unticked") << 0 << false;
        QTest::newRow("ticked") << 1 << true;
        QTest::newRow("ticked and unticked again") << 2 << false;
    }
    void the_outcome_is_the_tick_when_ok_is_pressed() {
        QFETCH(int, clicks_on_the_box);
        QFETCH(bool, ticked);
        DontShowAgain message;
        exec_while(message.dialog, [&message, clicks_on_the_box] {
            for (int click = 0; click < clicks_on_the_box; ++click) {
                // (8, 8) falls inside the box's 17-pixel height, near its left edge.
                message.click(message.dialog.Dont_Show_This_Again_CheckBox, {8, 8});
            }
            message.click(message.dialog.Exit_Button);
        });
        // Read after exec has returned, that is, after the OK click closed the dialog.
        QCOMPARE(message.dialog.dont_show_again(), ticked);
    }

    void long_lines_wrap_and_many_lines_scroll() {
        DontShowAgainDialog dialog(nullptr);
        // Sixty repeats of "word " make 300 characters; the second line is a 300-character word
        // with no space. Both must break into several lines, and the horizontal scroll bar must
        // have no range.
        const QString long_line = QStringLiteral("word ").repeated(60);
        QStringList lines{long_line, QStringLiteral("x").repeated(300)};
        dialog.prepare(QStringLiteral("Long :"), lines);
        dialog.show();
        // Waits for exposure rather than activation, since only the layout is checked and no input
        // is sent.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTextDocument* text = dialog.Message_Memo->document();
        QVERIFY(text->findBlockByNumber(0).layout()->lineCount() > 1);
        QVERIFY2(text->findBlockByNumber(1).layout()->lineCount() > 1,
                 "a word longer than the width wraps too");
        QCOMPARE(dialog.Message_Memo->horizontalScrollBar()->maximum(), 0);

        for (int n = 0; n < 40; ++n) {
            dialog.append_line(QStringLiteral("Line %1").arg(n));
        }
        // qWait(0) processes pending events, so the document lays out the 40 new lines and the
        // scroll range updates before it is read.
        QTest::qWait(0);
        QVERIFY(dialog.Message_Memo->verticalScrollBar()->maximum() > 0);
    }
};

QTEST_MAIN(DialogDontShowAgainFormTest)
#include "dont_show_again_dialog_test.moc"

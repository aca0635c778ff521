/*
 * Tests how the button setup dialog handles a text larger than zd::kLargestEditableText. The
 * fixture writes button 1's text file KQ1.mem and starts the main window; a right press on button
 * 1 opens the dialog, whose handling is scripted through modal_ui.dialogs, and inside that
 * callback presented_by records what the dialog shows before it is accepted or rejected. A text up
 * to the limit is editable; beyond it the box shows only the beginning, read-only, with a notice
 * and with paste at the cursor disabled, and OK stores the whole text. Tools that replace the text
 * with a small one restore editing, while a paste or a file over the limit is kept whole.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include "core/button_setup.h"
#include "core/line_breaks.h"
#include "gui/button_setup_dialog.h"
#include "gui/qt_text.h"
#include "main_window_fixture.h"
#include "setup_tools.h"

using zd::ButtonSetupDialog;
using zd::MainWindow;
using zd::testing::ini;
using zd::testing::MainWindowFixture;
using zd::testing::setup_of;
using zd::testing::use_setup_tool;

namespace {

// The limit in bytes: a text of exactly this size is still editable, one byte more is not.
constexpr std::size_t kEditable = zd::kLargestEditableText;

// Numbered lines with CR LF breaks, `bytes` long; the last one may be cut short, never
// between its CR and LF.
std::string numbered_lines(std::size_t bytes) {
    std::string text;
    // The loop overshoots by at most one line before resize cuts it back, so a little room beyond
    // bytes avoids reallocating.
    text.reserve(bytes + 40);
    // Whole lines are appended until the text reaches bytes; resize then cuts the last line
    // wherever it falls.
    for (int line = 1; text.size() < bytes; ++line) {
        text += "line " + std::to_string(line) + " of a long text\r\n";
    }
    text.resize(bytes);
    // A cut right after a CR would leave it without its LF, so that CR becomes '.'; a text ending
    // "text\r" therefore ends "text." instead.
    if (text.back() == '\r') {
        text.back() = '.';
    }
    return text;
}

std::string with_lf(std::string_view text) {
    // The same text with LF breaks, the form the box's plain text is compared in.
    return zd::convert_line_breaks(text, zd::LineBreakStyle::Lf);
}

void right_press(MainWindow& form, int index) {
    QTest::mousePress(form.grid().button(index), Qt::RightButton);
}

// How the dialog presented its text.
struct Presented {
    bool read_only = false;
    bool notice_shown = false;
    bool paste_at_cursor_enabled = false;
    std::string in_box;
    std::string text;
};

Presented presented_by(const ButtonSetupDialog& setup) {
    // Gathers the read-only state, whether the notice is visible, whether paste at the cursor is
    // enabled, the box's contents as UTF-8, and the text the dialog would store.
    return {setup.Button_Lines_Memo->isReadOnly(), !setup.Large_Text_Label->isHidden(),
            setup.Copy_From_Clipboard_BitBtn->isEnabled(),
            zd::to_utf8(setup.Button_Lines_Memo->toPlainText()), setup.text()};
}

void verify_editable(const Presented& presented, const std::string& text) {
    QVERIFY(!presented.read_only);
    QVERIFY(!presented.notice_shown);
    QVERIFY(presented.paste_at_cursor_enabled);
    // The box shows the whole text with LF breaks while text() still returns the original with CR
    // LF.
    QVERIFY(presented.in_box == with_lf(text));
    QVERIFY(presented.text == text);
}

// The box shows the beginning, read-only, and the whole text is what OK would store.
void verify_kept_whole(const Presented& presented, const std::string& text) {
    QVERIFY(presented.read_only);
    QVERIFY(presented.notice_shown);
    QVERIFY(!presented.paste_at_cursor_enabled);
    // Only the part beginning_of_text selects is in the box, compared with LF breaks as the box
    // holds them.
    QCOMPARE(presented.in_box, with_lf(zd::beginning_of_text(text)));
    QVERIFY(presented.text == text);
}

}  // namespace

class LargeTextTest : public QObject {
    Q_OBJECT

  private slots:
    void a_text_beyond_a_megabyte_is_shown_in_part_and_stored_whole_data() {
        QTest::addColumn<qsizetype>("bytes");
        QTest::addColumn<bool>("kept");
        // Exactly the limit stays editable; one byte over and three times the limit are kept
        // whole.
        QTest::newRow("a megabyte") << qsizetype(kEditable) << false;
        QTest::newRow("a byte more") << qsizetype(kEditable + 1) << true;
        QTest::newRow("three megabytes") << qsizetype(3 * kEditable) << true;
    }
    void a_text_beyond_a_megabyte_is_shown_in_part_and_stored_whole() {
        QFETCH(qsizetype, bytes);
        QFETCH(bool, kept);
        MainWindowFixture fixture(ini({"Button1_Caption=Big"}));
        const std::string text = numbered_lines(static_cast<std::size_t>(bytes));
        // Lone LF breaks read as CR LF: what OK stores is the text as read, not as shown.
        fixture.dir.write("KQ1.mem", with_lf(text));
        MainWindow& form = fixture.start();
        Presented presented;
        ButtonSetupDialog* setup = nullptr;
        // Runs inside the modal call the right press makes: it records what the dialog shows,
        // renames the button and accepts.
        fixture.modal_ui.dialogs.push_back([&](QDialog& dialog) {
            setup = &setup_of(dialog);
            presented = presented_by(*setup);
            setup->Button_Label_Edit->setText(QStringLiteral("Renamed"));
            return int(QDialog::Accepted);
        });
        right_press(form, 1);
        if (kept) {
            verify_kept_whole(presented, text);
        } else {
            verify_editable(presented, text);
        }
        // After OK the file holds the CR LF text whole, even where the box showed only its
        // beginning.
        QVERIFY(fixture.dir.read("KQ1.mem") == text);
        QCOMPARE(form.grid().caption(1), QStringLiteral("Renamed"));
        // Only an ordinary text stays in the hidden dialog.
        QVERIFY(!setup->holds_text_too_large_to_edit());
        QCOMPARE(setup->Button_Lines_Memo->document()->isEmpty(), kept);
        QVERIFY(fixture.modal_ui.errors.isEmpty());
    }

    void cancel_keeps_a_text_too_large_to_edit_as_it_was() {
        MainWindowFixture fixture(ini({"Button1_Caption=Big"}));
        // The file is written with LF breaks, and an accepted dialog would store CR LF, so
        // identical bytes afterwards show that Cancel stored nothing.
        const std::string bytes = with_lf(numbered_lines(2 * kEditable));
        fixture.dir.write("KQ1.mem", bytes);
        MainWindow& form = fixture.start();
        // Captured after the start, so only what the dialog does afterwards could change the
        // settings.
        const std::string settings_before = fixture.settings_file();
        fixture.modal_ui.dialogs.push_back([](QDialog& dialog) {
            setup_of(dialog).Button_Label_Edit->setText(QStringLiteral("Renamed"));
            return int(QDialog::Rejected);
        });
        right_press(form, 1);
        QVERIFY(fixture.dir.read("KQ1.mem") == bytes);
        QCOMPARE(fixture.settings_file(), settings_before);
        QCOMPARE(form.grid().caption(1), QStringLiteral("Big"));
    }

    void a_tool_that_replaces_the_text_lets_the_box_edit_again_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("text");
        // Each tool replaces the large text with a small one: nothing, the clipboard's two lines,
        // or small.txt. The box must become editable again and the file end up holding that text,
        // the clipboard's LF break stored as CR LF.
        QTest::newRow("erase / reset") << "Reset_Erase_BitBtn" << QByteArray();
        QTest::newRow("erase then clipboard copy")
            << "Erase_Copy_From_Clipboard_BitBtn" << QByteArray("pasted\r\nlines");
        QTest::newRow("load from file") << "Load_From_File_BitBtn" << QByteArray("loaded");
    }
    void a_tool_that_replaces_the_text_lets_the_box_edit_again() {
        QFETCH(QString, tool);
        QFETCH(QByteArray, text);
        MainWindowFixture fixture(ini({"Button1_Caption=Big"}));
        fixture.dir.write("KQ1.mem", numbered_lines(2 * kEditable));
        fixture.dir.write("small.txt", "loaded");
        MainWindow& form = fixture.start();
        // The clipboard and the queued file choice are prepared before the right press, so they
        // are ready when the tool runs inside the dialog.
        QApplication::clipboard()->setText(QStringLiteral("pasted\nlines"));
        fixture.modal_ui.files.push_back(zd::to_qstring((fixture.dir / "small.txt").string()));
        Presented presented;
        fixture.modal_ui.dialogs.push_back([&](QDialog& dialog) {
            ButtonSetupDialog& setup = setup_of(dialog);
            use_setup_tool(setup, tool);
            presented = presented_by(setup);
            setup.Button_Label_Edit->setText(QStringLiteral("Small"));
            return int(QDialog::Accepted);
        });
        right_press(form, 1);
        verify_editable(presented, text.toStdString());
        QCOMPARE(QByteArray::fromStdString(fixture.dir.read("KQ1.mem")), text);
    }

    void a_paste_or_a_file_too_large_to_edit_is_kept_whole_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("from_clipboard");
        QTest::newRow("erase then clipboard copy") << "Erase_Copy_From_Clipboard_BitBtn" << true;
        QTest::newRow("copy from clipboard at the cursor") << "Copy_From_Clipboard_BitBtn" << true;
        // Three clipboard routes and one file route bring in the same large text; two of the
        // clipboard routes insert it at the cursor.
        QTest::newRow("the paste key at the cursor") << "Ctrl+V" << true;
        QTest::newRow("load from file") << "Load_From_File_BitBtn" << false;
    }
    void a_paste_or_a_file_too_large_to_edit_is_kept_whole() {
        QFETCH(QString, tool);
        QFETCH(bool, from_clipboard);
        MainWindowFixture fixture;
        const std::string large = numbered_lines(2 * kEditable);
        fixture.dir.write("large.txt", large);
        MainWindow& form = fixture.start();
        if (from_clipboard) {
            // The clipboard carries LF breaks, yet the text is expected back with CR LF, as large
            // was built.
            QApplication::clipboard()->setText(zd::to_qstring(with_lf(large)));
        } else {
            fixture.modal_ui.files.push_back(zd::to_qstring((fixture.dir / "large.txt").string()));
        }
        // A paste at the cursor goes between "a" and "b" of the typed text.
        const bool at_cursor = tool == "Copy_From_Clipboard_BitBtn" || tool == "Ctrl+V";
        const std::string expected = at_cursor ? "a" + large + "b" : large;
        Presented presented;
        fixture.modal_ui.dialogs.push_back([&](QDialog& dialog) {
            ButtonSetupDialog& setup = setup_of(dialog);
            setup.set_text("ab");
            QTextCursor cursor = setup.Button_Lines_Memo->textCursor();
            cursor.setPosition(1);
            setup.Button_Lines_Memo->setTextCursor(cursor);
            // The caption is set before the tool runs, so finding "Large" afterwards confirms the
            // dialog was accepted after the large insert.
            setup.Button_Label_Edit->setText(QStringLiteral("Large"));
            use_setup_tool(setup, tool);
            presented = presented_by(setup);
            return int(QDialog::Accepted);
        });
        right_press(form, 1);
        verify_kept_whole(presented, expected);
        QVERIFY(fixture.dir.read("KQ1.mem") == expected);
        QCOMPARE(form.grid().caption(1), QStringLiteral("Large"));
    }

    void the_notice_fits_beside_its_label() {
        zd::testing::ScriptedPrompter prompter;
        zd::testing::ScriptedModalUi modal_ui;
        ButtonSetupDialog form(nullptr, prompter, modal_ui);
        const QLabel& notice = *form.Large_Text_Label;
        QCOMPARE(notice.text(), QStringLiteral("Too large to edit: shown in part, kept whole."));
        // The notice must sit right of the text label, end within the bevel, be wide enough for
        // its own text and stay above the text box.
        QVERIFY(notice.geometry().left() > form.Button_Text_Label->geometry().right());
        QVERIFY(notice.geometry().right() <= form.Bevel1->geometry().right());
        QVERIFY(notice.sizeHint().width() <= notice.width());
        QVERIFY(notice.geometry().bottom() < form.Button_Lines_Memo->geometry().top());
    }
};

QTEST_MAIN(LargeTextTest)
#include "large_text_test.moc"

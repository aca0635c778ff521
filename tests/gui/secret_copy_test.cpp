/*
 * Tests clipboard copies marked secret. A secret button's press puts its text on the clipboard
 * with platform hints that other programs read, and it starts a clear held in
 * form.secret_copies(). The tests check when that clear happens (after the chosen delay or at
 * close), that it leaves alone any copy made in the meantime, that text menu commands keep or drop
 * the mark along with the text they rewrite, and how the Tools menu delay and the set-up dialog's
 * checkbox reach the settings file and the model.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "gui/button_setup_dialog.h"
#include "gui/clipboard_adapter.h"
#include "gui/secret_copy_keeper.h"
#include "main_window_fixture.h"

using zd::ButtonSetupDialog;
using zd::MainWindow;
using zd::testing::action;
using zd::testing::ini;
using zd::testing::MainWindowFixture;

namespace {

// Upper bound for polling a 1-second clear, leaving slack for a slow machine.
constexpr int kClearDeadlineMs = 10000;

QClipboard& clipboard() {
    return *QApplication::clipboard();
}

// The hints as another program reads them from the clipboard.
bool clipboard_carries_secret_hints() {
    // No clipboard data at all counts as having no hints.
    const QMimeData* data = clipboard().mimeData();
    if (data == nullptr) {
        return false;
    }
#ifdef _WIN32
    // On Windows the exclusion format must be present, and both history and cloud formats must
    // hold a 4-byte zero.
    const auto format = [](const char* name) { return QString::fromLatin1(name); };
    const QByteArray dword_zero(4, '\0');
    return data->hasFormat(format("ExcludeClipboardContentFromMonitorProcessing")) &&
           data->data(format("CanIncludeInClipboardHistory")) == dword_zero &&
           data->data(format("CanUploadToCloudClipboard")) == dword_zero;
#else
    // Elsewhere the KDE password-manager hint must hold exactly "secret".
    return data->data(QStringLiteral("x-kde-passwordManagerHint")) == "secret";
#endif
}

// A palette with a secret button 1 and an ordinary button 2.
std::string palette(std::initializer_list<std::string_view> more = {}) {
    // Extra lines passed by a test are appended after these, each ended with CR LF.
    std::string text = ini({"Button1_Caption=Bank PIN", "Button1_Secret=1", "Button2_Caption=Hi"});
    for (const auto line : more) {
        text.append(line).append("\r\n");
    }
    return text;
}

void write_texts(const MainWindowFixture& fixture) {
    // Button 1's text is "4711" and button 2's is "hello there".
    fixture.dir.write("KQ1.mem", "4711");
    fixture.dir.write("KQ2.mem", "hello there");
}

void press(MainWindow& form, int index) {
    QTest::mousePress(form.grid().button(index), Qt::LeftButton);
}

}  // namespace

class SecretCopyTest : public QObject {
    Q_OBJECT

  private slots:
    void a_secret_press_carries_the_hints_and_an_ordinary_one_does_not() {
        MainWindowFixture fixture(palette());
        write_texts(fixture);
        MainWindow& form = fixture.start();
        press(form, 1);
        QCOMPARE(clipboard().text(), QStringLiteral("4711"));
        QVERIFY(clipboard_carries_secret_hints());
        QVERIFY(form.secret_copies().clear_pending());
        press(form, 2);
        QCOMPARE(clipboard().text(), QStringLiteral("hello there"));
        QVERIFY(!clipboard_carries_secret_hints());
    }

    void the_copy_goes_after_the_delay_and_at_close() {
        MainWindowFixture fixture(palette({"Secret_Clear_Seconds=1"}));
        write_texts(fixture);
        MainWindow& form = fixture.start();
        press(form, 1);
        QCOMPARE(clipboard().text(), QStringLiteral("4711"));
        // With a 1-second delay, the clipboard is expected to empty well within the deadline.
        QTRY_VERIFY_WITH_TIMEOUT(clipboard().text().isEmpty(), kClearDeadlineMs);

        // A second window with the default delay, 30 seconds as the Tools menu test shows, so only
        // closing can clear its copy during this test.
        MainWindowFixture closing(palette());
        write_texts(closing);
        MainWindow& closed = closing.start();
        press(closed, 1);
        QVERIFY(closed.close());
        QVERIFY(clipboard().text().isEmpty());
    }

    // The clipboard belongs to the user again as soon as they copy anything else, in this
    // program or another one.
    void a_copy_made_meanwhile_is_never_touched_data() {
        QTest::addColumn<bool>("by_a_press");
        QTest::newRow("the user's own copy") << false;
        QTest::newRow("an ordinary button") << true;
    }
    // Whichever new copy replaces the secret one, the pending clear must end without erasing it,
    // and closing must not erase it either.
    void a_copy_made_meanwhile_is_never_touched() {
        QFETCH(bool, by_a_press);
        MainWindowFixture fixture(palette({"Secret_Clear_Seconds=1"}));
        write_texts(fixture);
        MainWindow& form = fixture.start();
        press(form, 1);
        if (by_a_press) {
            press(form, 2);
        } else {
            clipboard().setText(QStringLiteral("mine"));
        }
        const QString kept = clipboard().text();
        // Waits until the clear is no longer pending, meaning its moment has passed, before
        // checking the clipboard.
        QTRY_VERIFY_WITH_TIMEOUT(!form.secret_copies().clear_pending(), kClearDeadlineMs);
        QCOMPARE(clipboard().text(), kept);
        QVERIFY(form.close());
        QCOMPARE(clipboard().text(), kept);
    }

    void the_text_menu_keeps_the_mark_of_what_it_rewrites_data() {
        QTest::addColumn<bool>("secret_source");
        QTest::newRow("a secret button's copy") << true;
        QTest::newRow("an ordinary copy") << false;
    }
    void the_text_menu_keeps_the_mark_of_what_it_rewrites() {
        QFETCH(bool, secret_source);
        MainWindowFixture fixture(palette());
        write_texts(fixture);
        MainWindow& form = fixture.start();
        // Upper-casing "4711" leaves it unchanged, so the secret row checks only that the mark
        // survives. The ordinary row checks that a rewrite adds no mark.
        press(form, secret_source ? 1 : 2);
        action(form, "UPPERCASE_Clipboard_Text_Option")->trigger();
        QCOMPARE(clipboard().text(),
                 secret_source ? QStringLiteral("4711") : QStringLiteral("HELLO THERE"));
        QCOMPARE(clipboard_carries_secret_hints(), secret_source);
        QCOMPARE(form.secret_copies().clear_pending(), secret_source);
    }

    // Another program's secret copy, as a password manager leaves it.
    void a_foreign_secret_copy_rewritten_stays_secret() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        // Writes a secret copy directly, with no button press, so the window has no clear pending
        // until the sort rewrites it.
        zd::write_clipboard_text("b\r\na\r\n", zd::CopyKind::Secret);
        action(form, "SortClipboardText1")->trigger();
        QVERIFY(clipboard().text().startsWith(QLatin1Char('a')));
        QVERIFY(clipboard_carries_secret_hints());
        QVERIFY(form.secret_copies().clear_pending());
    }

    void the_delay_is_chosen_in_the_tools_menu_and_kept() {
        MainWindowFixture fixture(palette());
        write_texts(fixture);
        MainWindow& form = fixture.start();
        QVERIFY(action(form, "Secret_Clear_30_Seconds_Option")->isChecked());
        // Choosing Never must uncheck the 30-second option, so the delay options act as one
        // exclusive choice.
        action(form, "Secret_Clear_Never_Option")->trigger();
        QVERIFY(action(form, "Secret_Clear_Never_Option")->isChecked());
        QVERIFY(!action(form, "Secret_Clear_30_Seconds_Option")->isChecked());
        press(form, 1);
        QVERIFY(!form.secret_copies().clear_pending());
        // A new delay also applies to the copy already on the clipboard, so a clear becomes
        // pending straight away.
        action(form, "Secret_Clear_1_Minute_Option")->trigger();
        QVERIFY(form.secret_copies().clear_pending());
        QVERIFY(form.close());
        // The CR LF on both sides makes the search match a whole settings line.
        QVERIFY(fixture.settings_file().find("\r\nSecret_Clear_Seconds=60\r\n") !=
                std::string::npos);
    }

    void the_set_up_dialog_shows_and_stores_the_mark() {
        MainWindowFixture fixture(palette());
        write_texts(fixture);
        MainWindow& form = fixture.start();
        bool shown_checked = false;
        fixture.modal_ui.dialogs.push_back([&shown_checked](QDialog& dialog) {
            auto& setup = dynamic_cast<ButtonSetupDialog&>(dialog);
            shown_checked = setup.Keep_Secret_CheckBox->isChecked();
            setup.Keep_Secret_CheckBox->setChecked(false);
            return int(QDialog::Accepted);
        });
        // Button 1 starts secret and is saved unchecked, so its key must disappear. Button 2
        // starts ordinary and is saved checked, so its key must appear.
        QTest::mousePress(form.grid().button(1), Qt::RightButton);
        QVERIFY(shown_checked);
        QVERIFY(fixture.settings_file().find("Button1_Secret") == std::string::npos);

        fixture.modal_ui.dialogs.push_back([&shown_checked](QDialog& dialog) {
            auto& setup = dynamic_cast<ButtonSetupDialog&>(dialog);
            shown_checked = setup.Keep_Secret_CheckBox->isChecked();
            setup.Keep_Secret_CheckBox->setChecked(true);
            return int(QDialog::Accepted);
        });
        QTest::mousePress(form.grid().button(2), Qt::RightButton);
        QVERIFY(!shown_checked);
        QVERIFY(fixture.settings_file().find("\r\nButton2_Secret=1\r\n") != std::string::npos);
        // Changing only the mark must leave the button's text file as it was.
        QCOMPARE(fixture.dir.read("KQ2.mem"), std::string("hello there"));
    }

    void erase_resets_the_mark() {
        MainWindowFixture fixture(palette());
        write_texts(fixture);
        MainWindow& form = fixture.start();
        bool checked_after_reset = true;
        fixture.modal_ui.dialogs.push_back([&checked_after_reset](QDialog& dialog) {
            auto& setup = dynamic_cast<ButtonSetupDialog&>(dialog);
            // The reset must uncheck the mark. A label is set so that accepting still saves the
            // button, and both the settings file and the model must lose the mark.
            setup.Reset_Erase_BitBtn->click();
            checked_after_reset = setup.Keep_Secret_CheckBox->isChecked();
            setup.Button_Label_Edit->setText(QStringLiteral("Reused"));
            return int(QDialog::Accepted);
        });
        QTest::mousePress(form.grid().button(1), Qt::RightButton);
        QVERIFY(!checked_after_reset);
        QVERIFY(fixture.settings_file().find("Button1_Secret") == std::string::npos);
        QVERIFY(!form.model().is_secret(1));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(SecretCopyTest)
#include "secret_copy_test.moc"

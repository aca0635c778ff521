/*
 * Drives the button setup dialog from the main window. A right press on a grid button opens it,
 * and each case queues dialog scripts on the fixture's scripted modal UI. These scripts fill in
 * fields, press tools and return the result the real loop would. The checks then read the grid
 * caption, the slot's .mem definition file, the settings file text, and the errors and prompts the
 * fixture recorded. Failing cases put a directory or FIFO where a file is to be written, showing
 * that a failed write reports an error, reopens the dialog with what was typed, and that the
 * definition file is written before the settings.
 */
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include "core/button_store.h"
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
using DialogScript = zd::testing::ScriptedModalUi::DialogScript;

namespace {

ButtonSetupDialog& setup_of(QDialog& dialog) {
    // dynamic_cast on a reference throws std::bad_cast if a script is handed some other dialog, so
    // a wrong dialog fails the case loudly.
    return dynamic_cast<ButtonSetupDialog&>(dialog);
}

// A dialog script: the user types a name and a text (CR LF breaks) and closes with `result`.
DialogScript type_and_close(QString name, std::string text, int result) {
    // Captures by value, so the script can run after the caller's arguments are gone.
    return [name, text, result](QDialog& dialog) {
        ButtonSetupDialog& setup = setup_of(dialog);
        setup.Button_Label_Edit->setText(name);
        setup.set_text(text);
        return result;
    };
}

// A dialog script that records what the dialog holds and closes with `result`.
DialogScript record(QString& name, std::string& text, int result) {
    // Captures name and text by reference, so the caller's variables must outlive the press that
    // runs the script.
    return [&name, &text, result](QDialog& dialog) {
        name = setup_of(dialog).Button_Label_Edit->text();
        text = setup_of(dialog).text();
        return result;
    };
}

// While the dialog is open, a directory takes the place of the definition file, so the
// file cannot be replaced; then the user types and presses OK.
DialogScript block_the_file_and_type(std::filesystem::path file, QString name, std::string text) {
    return [file, name, text](QDialog& dialog) {
        // A child inside makes the path a non-empty directory, which a write cannot replace. The
        // typing and OK follow in the same script.
        std::filesystem::create_directories(file / "inside");
        return type_and_close(name, text, int(QDialog::Accepted))(dialog);
    };
}

std::string key_line(int slot, std::string_view value) {
    // One whole settings line in key=value form with a CR LF ending, as it appears in the settings
    // text.
    return zd::caption_key(slot) + "=" + std::string(value) + "\r\n";
}

bool settings_hold(const MainWindowFixture& fixture, int slot, std::string_view value) {
    // A substring search over the whole text, so it proves the line is present, not that it is the
    // only line for the slot.
    return fixture.settings_text().find(key_line(slot, value)) != std::string::npos;
}

void right_press(MainWindow& form, int index) {
    QTest::mousePress(form.grid().button(index), Qt::RightButton);
}

// Leaves an image and no text on the clipboard, for the case where the tools find no text.
void set_clipboard_picture() {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QApplication::clipboard()->setImage(picture);
}

QString error_text(std::string_view message, const std::filesystem::path& path) {
    // Builds the error text as the program reports it: message, a space, the displayed path and a
    // full stop.
    return zd::to_qstring(std::string(message) + " " + zd::display_path(path) + ".");
}

}  // namespace

class ButtonSetupTest : public QObject {
    Q_OBJECT

  private slots:
    void cancel_changes_nothing() {
        const std::string settings = ini({"Button1_Caption=One"});
        MainWindowFixture fixture(settings);
        fixture.dir.write("KQ1.mem", "old text");
        MainWindow& form = fixture.start();
        const std::string settings_before = fixture.settings_file();
        // A Rejected result must leave the caption, the definition file and the settings exactly
        // as they were.
        fixture.modal_ui.dialogs.push_back(
            type_and_close("New", "new text", int(QDialog::Rejected)));
        right_press(form, 1);
        QCOMPARE(form.grid().caption(1), QStringLiteral("One"));
        QCOMPARE(fixture.dir.read("KQ1.mem"), std::string("old text"));
        QCOMPARE(fixture.settings_file(), settings_before);
    }

    void ok_stores_the_definition_data() {
        // Columns: what is typed, the grid caption shown after OK, the name stored in the settings
        // line, and the exact bytes of the definition file.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QByteArray>("stored_name");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("name and text")
            << "Greeting" << QByteArray("Hello\r\nWorld\r\n") << "Greeting"
            << QByteArray("Greeting") << QByteArray("Hello\r\nWorld\r\n");
        QTest::newRow("both empty") << "" << QByteArray() << "" << QByteArray() << QByteArray();
        // A text with no name shows a placeholder caption, while the stored name stays empty.
        QTest::newRow("text without a name") << "" << QByteArray("just text") << "<No Name>"
                                             << QByteArray() << QByteArray("just text");
        QTest::newRow("a single line break")
            << "" << QByteArray("\r\n") << "<No Name>" << QByteArray() << QByteArray("\r\n");
        QTest::newRow("name without text")
            << "Label" << QByteArray() << "Label" << QByteArray("Label") << QByteArray();
        QTest::newRow("an ampersand")
            << "Q&A" << QByteArray("x") << "Q&A" << QByteArray("Q&A") << QByteArray("x");
        // Characters Windows-1252 cannot hold: the settings line holds the name's UTF-8 bytes, and
        // the file holds the typed UTF-8 with three more bytes in front.
        QTest::newRow("characters beyond Windows-1252")
            << QString::fromUtf8("\u03a9") << QByteArray("\xE2\x89\xA0 \xF0\x9F\x98\x80")
            << QString::fromUtf8("\u03a9") << QByteArray("\xCE\xA9")
            << QByteArray("\xEF\xBB\xBF\xE2\x89\xA0 \xF0\x9F\x98\x80");
    }
    void ok_stores_the_definition() {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(QString, caption);
        QFETCH(QByteArray, stored_name);
        QFETCH(QByteArray, file);
        // With group 3 selected, grid button 2 is slot 32, so KQ32.mem and the Button32 line are
        // the ones expected to change.
        MainWindowFixture fixture(ini({"Button_Group_SpinEdit=3", "Button32_Caption=Old"}));
        fixture.dir.write("KQ32.mem", "old text");
        MainWindow& form = fixture.start();
        fixture.modal_ui.dialogs.push_back(
            type_and_close(name, text.toStdString(), int(QDialog::Accepted)));
        right_press(form, 2);
        QCOMPARE(form.grid().caption(2), caption);
        QVERIFY(fixture.dir.exists("KQ32.mem"));
        QCOMPARE(QByteArray::fromStdString(fixture.dir.read("KQ32.mem")), file);
        QVERIFY2(settings_hold(fixture, 32, stored_name.toStdString()),
                 fixture.settings_text().c_str());
        // A normal save raises no error dialog.
        QVERIFY(fixture.modal_ui.errors.isEmpty());
    }

    void a_long_name_is_shown_as_it_is_stored() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        const QString face = QString::fromUcs4(U"\U0001F600");
        fixture.modal_ui.dialogs.push_back(
            type_and_close(QString(2040, 'n') + face.repeated(10), "text", int(QDialog::Accepted)));
        right_press(form, 1);
        const QString kept = QString(2040, 'n') + face.repeated(7);
        QCOMPARE(form.grid().caption(1), kept);
        QVERIFY(settings_hold(fixture, 1, zd::to_utf8(kept)));
        // A change of view shows the grid anew from the settings file.
        action(form, "View_15_Buttons_Option")->trigger();
        QCOMPARE(form.grid().caption(1), kept);
    }

    void a_text_without_a_name_is_copied_until_the_grid_is_refreshed() {
        MainWindowFixture fixture(ini({"View_15_Buttons_Option=1"}));
        MainWindow& form = fixture.start();
        fixture.modal_ui.dialogs.push_back(
            type_and_close("", "nameless\r\n", int(QDialog::Accepted)));
        right_press(form, 4);
        QCOMPARE(form.grid().caption(4), QStringLiteral("<No Name>"));
        // A left press on a defined button copies its text, with the platform's line break in
        // place of CR LF.
        QTest::mousePress(form.grid().button(4), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), "nameless" + kPlatformBreak);

        // Paging away and back reloads the grid from the settings file, where the name is empty,
        // so the placeholder is gone.
        emit form.grid().paging_requested(zd::PagingCommand::Next);
        emit form.grid().paging_requested(zd::PagingCommand::Previous);
        QCOMPARE(form.grid().caption(4), QString());
        QString shown_name = "unset";
        std::string shown_text;
        fixture.modal_ui.dialogs.push_back(record(shown_name, shown_text, int(QDialog::Rejected)));
        // With an empty caption, a left press opens the dialog instead of copying; the recorded
        // fields show that the text survived.
        QTest::mousePress(form.grid().button(4), Qt::LeftButton);
        QCOMPARE(shown_name, QString());
        QCOMPARE(shown_text, std::string("nameless\r\n"));
    }

    void the_dialog_starts_empty_for_an_undefined_slot() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        // 0 equals QDialog::Rejected, so nothing is stored, but the fields of the dialog were
        // still filled.
        fixture.modal_ui.dialogs.push_back(type_and_close("Left over", "left over", 0));
        right_press(form, 1);
        QString shown_name = "unset";
        std::string shown_text = "unset";
        fixture.modal_ui.dialogs.push_back(record(shown_name, shown_text, int(QDialog::Rejected)));
        // Opening the dialog for another, undefined slot must clear what the previous opening left
        // behind.
        right_press(form, 2);
        QCOMPARE(shown_name, QString());
        QCOMPARE(shown_text, std::string());
    }

    void a_windows_1252_text_round_trips() {
        // The settings and definition bytes are in Windows-1252.
        MainWindowFixture fixture(ini({"Button1_Caption=Caf\xE9"}));
        // A non-breaking space too, which a plain-text view of the box would lose.
        const std::string bytes = "caf\xE9\xA0\r\nend\r\n";
        fixture.dir.write("KQ1.mem", bytes);
        MainWindow& form = fixture.start();
        QString shown_name;
        std::string shown_text;
        fixture.modal_ui.dialogs.push_back(record(shown_name, shown_text, int(QDialog::Accepted)));
        right_press(form, 1);
        // The dialog shows the values decoded; text() returns UTF-8 with CR LF kept.
        QCOMPARE(shown_name, QString::fromUtf8("Caf\u00e9"));
        QCOMPARE(shown_text, std::string("caf\xC3\xA9\xC2\xA0\r\nend\r\n"));
        // Accepting the unchanged text writes back the very same Windows-1252 bytes.
        QCOMPARE(fixture.dir.read("KQ1.mem"), bytes);
        QTest::mousePress(form.grid().button(1), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(),
                 QString::fromUtf8("caf\u00e9\u00a0") + kPlatformBreak + "end" + kPlatformBreak);
    }

    void load_from_file_replaces_the_text() {
        MainWindowFixture fixture;
        fixture.dir.write("notes.txt", "first\nsecond\nthird");
        MainWindow& form = fixture.start();
        // Queues the path that the scripted file chooser returns.
        fixture.modal_ui.files.push_back(zd::to_qstring((fixture.dir / "notes.txt").string()));
        int blocks = 0;
        QString name_after;
        fixture.modal_ui.dialogs.push_back([&blocks, &name_after](QDialog& dialog) {
            ButtonSetupDialog& setup = setup_of(dialog);
            setup.Button_Label_Edit->setText(QStringLiteral("Notes"));
            setup.Button_Lines_Memo->setPlainText(QStringLiteral("replaced"));
            // Loading replaces the typed text and leaves the name alone; the three LF-separated
            // lines become three blocks.
            setup.Load_From_File_BitBtn->click();
            blocks = setup.Button_Lines_Memo->blockCount();
            name_after = setup.Button_Label_Edit->text();
            return int(QDialog::Accepted);
        });
        right_press(form, 1);
        QCOMPARE(blocks, 3);
        QCOMPARE(name_after, QStringLiteral("Notes"));
        // LF breaks from the loaded file are stored as CR LF.
        QCOMPARE(fixture.dir.read("KQ1.mem"), std::string("first\r\nsecond\r\nthird"));
        QCOMPARE(fixture.modal_ui.file_chooser_titles,
                 QStringList{"Select Text File to load into Palettra :"});
        QCOMPARE(fixture.modal_ui.file_chooser_filters,
                 QStringList{"Text Files (*.txt);;All Files (*)"});
    }

    void load_from_file_keeps_the_text_when_it_cannot_load_data() {
        // The rows cover a cancelled chooser, a chosen path that is a directory, and a chosen path
        // that does not exist.
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("error");
        QTest::newRow("chooser cancelled") << false << QString();
        QTest::newRow("a folder") << true << QStringLiteral("folder.txt");
        QTest::newRow("a file that is gone") << true << QStringLiteral("gone.txt");
    }
    void load_from_file_keeps_the_text_when_it_cannot_load() {
        QFETCH(bool, chosen);
        QFETCH(QString, error);
        MainWindowFixture fixture;
        std::filesystem::create_directory(fixture.dir / "folder.txt");
        MainWindow& form = fixture.start();
        // In the cancelled row the path goes unused, since nothing is queued for the chooser.
        const auto path = fixture.dir / error.toStdString();
        if (chosen) {
            fixture.modal_ui.files.push_back(zd::to_qstring(path.string()));
        }
        std::string text_after;
        fixture.modal_ui.dialogs.push_back([&text_after](QDialog& dialog) {
            ButtonSetupDialog& setup = setup_of(dialog);
            setup.set_text("typed\r\ntext");
            setup.Load_From_File_BitBtn->click();
            text_after = setup.text();
            return int(QDialog::Rejected);
        });
        right_press(form, 1);
        // The typed text stays in every row. Only a chosen path that fails is reported, as Cannot
        // open file.
        QCOMPARE(text_after, std::string("typed\r\ntext"));
        const QStringList expected =
            chosen ? QStringList{error_text("Cannot open file", path)} : QStringList{};
        QCOMPARE(fixture.modal_ui.errors, expected);
    }

    void clipboard_tools_paste_data() {
        // Starting from abc, the selection runs between the two positions. replace_all picks Erase
        // then Clipboard Copy instead of Copy from Clipboard.
        QTest::addColumn<bool>("replace_all");
        QTest::addColumn<int>("selection_start");
        QTest::addColumn<int>("selection_end");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("at the cursor") << false << 1 << 1 << "X" << QByteArray("aXbc");
        QTest::newRow("over the selection") << false << 1 << 2 << "X" << QByteArray("aXc");
        // Pasted at position 3, the end of abc; LF and CR LF breaks both come out as CR LF.
        QTest::newRow("lines at the cursor") << false << 3 << 3 << "1\n2\r\n"
                                             << QByteArray("abc1\r\n2\r\n");
        // Erasing first drops abc wherever the cursor is, leaving only X.
        QTest::newRow("erase then paste") << true << 1 << 1 << "X" << QByteArray("X");
        // A lone CR counts as a break too and is stored as CR LF.
        QTest::newRow("erase then paste lines") << true << 0 << 0 << "1\r2" << QByteArray("1\r\n2");
    }
    void clipboard_tools_paste() {
        QFETCH(bool, replace_all);
        QFETCH(int, selection_start);
        QFETCH(int, selection_end);
        QFETCH(QString, clipboard);
        QFETCH(QByteArray, result);
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        QApplication::clipboard()->setText(clipboard);
        std::string text_after;
        fixture.modal_ui.dialogs.push_back([&](QDialog& dialog) {
            ButtonSetupDialog& setup = setup_of(dialog);
            setup.set_text("abc");
            QTextCursor cursor = setup.Button_Lines_Memo->textCursor();
            // Anchor at the start and position at the end, so the selection is the text between
            // them.
            cursor.setPosition(selection_start);
            cursor.setPosition(selection_end, QTextCursor::KeepAnchor);
            setup.Button_Lines_Memo->setTextCursor(cursor);
            (replace_all ? setup.Erase_Copy_From_Clipboard_BitBtn
                         : setup.Copy_From_Clipboard_BitBtn)
                ->click();
            text_after = setup.text();
            return int(QDialog::Rejected);
        });
        right_press(form, 1);
        QCOMPARE(QByteArray::fromStdString(text_after), result);
        // A clipboard holding text raises no prompt.
        QVERIFY(fixture.prompter.asked.empty());
    }

    void clipboard_tools_without_text_say_so_data() {
        QTest::addColumn<bool>("replace_all");
        QTest::newRow("copy from clipboard") << false;
        QTest::newRow("erase then clipboard copy") << true;
    }
    void clipboard_tools_without_text_say_so() {
        QFETCH(bool, replace_all);
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        set_clipboard_picture();
        std::string text_after;
        fixture.modal_ui.dialogs.push_back([&](QDialog& dialog) {
            ButtonSetupDialog& setup = setup_of(dialog);
            setup.set_text("kept");
            (replace_all ? setup.Erase_Copy_From_Clipboard_BitBtn
                         : setup.Copy_From_Clipboard_BitBtn)
                ->click();
            text_after = setup.text();
            return int(QDialog::Rejected);
        });
        right_press(form, 1);
        // Neither tool changes the text when the clipboard holds no text.
        QCOMPARE(text_after, std::string("kept"));
        // Exactly one error prompt is raised, with a single OK button.
        QCOMPARE(fixture.prompter.asked.size(), std::size_t{1});
        QCOMPARE(fixture.prompter.asked[0].kind, zd::MessageKind::Error);
        QCOMPARE(fixture.prompter.asked[0].text,
                 std::string("There is currently no text in the Clipboard !"));
        QCOMPARE(fixture.prompter.asked[0].buttons,
                 std::vector<zd::MessageButton>{zd::MessageButton::Ok});
        // The picture is still on the clipboard afterwards.
        QVERIFY(QApplication::clipboard()->mimeData()->hasImage());
    }

    void reset_empties_both_fields() {
        MainWindowFixture fixture(ini({"Button1_Caption=One"}));
        fixture.dir.write("KQ1.mem", "text");
        MainWindow& form = fixture.start();
        fixture.modal_ui.dialogs.push_back([](QDialog& dialog) {
            // Reset empties both fields; accepting then stores the empty definition.
            setup_of(dialog).Reset_Erase_BitBtn->click();
            return int(QDialog::Accepted);
        });
        right_press(form, 1);
        QCOMPARE(form.grid().caption(1), QString());
        QCOMPARE(fixture.dir.read("KQ1.mem"), std::string());
        // The slot's line remains, with an empty value, instead of being removed.
        QVERIFY(settings_hold(fixture, 1, ""));
    }

    // A directory or a FIFO where the definition file should be: the press reports it at once
    // and the dialog still opens, empty under the caption, so that the slot can be repaired.
    // OK puts a regular file in a FIFO's place; a directory is never replaced, so OK reports
    // that and the dialog comes back.
    void a_special_definition_file_is_reported_and_the_dialog_opens_empty_data() {
        QTest::addColumn<bool>("directory");
        QTest::newRow("directory") << true;
#ifndef _WIN32
        // Windows has no named pipes among the files of a folder.
        QTest::newRow("FIFO") << false;
#endif
    }

    void a_special_definition_file_is_reported_and_the_dialog_opens_empty() {
        QFETCH(bool, directory);
        MainWindowFixture fixture(ini({"Button1_Caption=One"}));
        const auto file = fixture.dir / "KQ1.mem";
        if (directory) {
            std::filesystem::create_directory(file);
        } else {
#ifndef _WIN32
            // mkfifo returns 0 on success; 0600 gives read and write to the owner only.
            QCOMPARE(::mkfifo(file.c_str(), 0600), 0);
#endif
        }
        MainWindow& form = fixture.start();
        QString shown_name;
        std::string shown_text;
        // First opening: record what the dialog shows, then type and press OK.
        fixture.modal_ui.dialogs.push_back([&](QDialog& dialog) {
            record(shown_name, shown_text, 0)(dialog);
            return type_and_close("Repaired", "new text", int(QDialog::Accepted))(dialog);
        });
        if (directory) {
            // A directory cannot be replaced, so OK fails and the dialog opens a second time; this
            // script cancels it.
            fixture.modal_ui.dialogs.push_back(type_and_close("", "", int(QDialog::Rejected)));
        }
        right_press(form, 1);
        // The press reports the unreadable file first; for a directory, OK adds a create error.
        QStringList expected{error_text("Cannot open file", file)};
        if (directory) {
            expected << error_text("Cannot create file", file);
        }
        QCOMPARE(fixture.modal_ui.errors, expected);
        QCOMPARE(shown_name, QStringLiteral("One"));
        QCOMPARE(shown_text, std::string());
        // Every queued script ran, so the dialog opened once for a FIFO and twice for a directory.
        QVERIFY(fixture.modal_ui.dialogs.empty());
        if (directory) {
            QVERIFY(std::filesystem::is_directory(file));
            QCOMPARE(form.grid().caption(1), QStringLiteral("One"));
            QVERIFY(settings_hold(fixture, 1, "One"));
        } else {
            // The FIFO was replaced by a regular file holding the new text.
            QCOMPARE(fixture.dir.read("KQ1.mem"), std::string("new text"));
            QCOMPARE(form.grid().caption(1), QStringLiteral("Repaired"));
            QVERIFY(settings_hold(fixture, 1, "Repaired"));
        }
    }

    void a_failed_definition_write_keeps_what_the_user_typed() {
        MainWindowFixture fixture(ini({"Button1_Caption=One"}));
        MainWindow& form = fixture.start();
        const std::string settings_before = fixture.settings_file();
        // The first opening blocks the file, types and presses OK. The failed write opens the
        // dialog again, and the second script records and cancels it.
        fixture.modal_ui.dialogs.push_back(
            block_the_file_and_type(fixture.dir / "KQ1.mem", "Typed", "typed text"));
        QString shown_name;
        std::string shown_text;
        fixture.modal_ui.dialogs.push_back(record(shown_name, shown_text, int(QDialog::Rejected)));
        right_press(form, 1);
        QCOMPARE(fixture.modal_ui.errors,
                 QStringList{error_text("Cannot create file", fixture.dir / "KQ1.mem")});
        // The dialog came back with the typed entries.
        QCOMPARE(shown_name, QStringLiteral("Typed"));
        QCOMPARE(shown_text, std::string("typed text"));
        QCOMPARE(form.grid().caption(1), QStringLiteral("One"));
        // After the failed definition write, the settings were not written.
        QCOMPARE(fixture.settings_file(), settings_before);
    }

    void a_failed_settings_write_keeps_the_written_text_and_offers_a_retry() {
        MainWindowFixture fixture(ini({"Button1_Caption=One"}));
        fixture.dir.write("KQ1.mem", "old text");
        MainWindow& form = fixture.start();
        // Replaces the settings file, already read by start, with a non-empty directory so that
        // saving the settings fails.
        std::filesystem::remove(fixture.dir / "plet.ini");
        std::filesystem::create_directories(fixture.dir / "plet.ini" / "inside");
        fixture.modal_ui.dialogs.push_back(
            type_and_close("Typed", "typed text", int(QDialog::Accepted)));
        QString shown_name;
        std::string shown_text;
        fixture.modal_ui.dialogs.push_back(record(shown_name, shown_text, int(QDialog::Rejected)));
        right_press(form, 1);
        QCOMPARE(fixture.modal_ui.errors,
                 QStringList{error_text("Unable to write to", fixture.dir / "plet.ini")});
        // The definition file was already written when the settings write failed.
        QCOMPARE(fixture.dir.read("KQ1.mem"), std::string("typed text"));
        QCOMPARE(shown_name, QStringLiteral("Typed"));
        QCOMPARE(shown_text, std::string("typed text"));
        // The caption keeps its old value, since the settings were not saved.
        QCOMPARE(form.grid().caption(1), QStringLiteral("One"));
    }

    void a_retry_after_a_failure_stores_the_definition() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        const auto file = fixture.dir / "KQ1.mem";
        fixture.modal_ui.dialogs.push_back(block_the_file_and_type(file, "Typed", "typed text"));
        // The reopened dialog still holds the typed entries; this script only removes the blocker
        // and presses OK again.
        fixture.modal_ui.dialogs.push_back([&file](QDialog&) {
            std::filesystem::remove_all(file);
            return int(QDialog::Accepted);
        });
        right_press(form, 1);
        // Only the first attempt reported an error.
        QCOMPARE(fixture.modal_ui.errors.size(), 1);
        QCOMPARE(fixture.dir.read("KQ1.mem"), std::string("typed text"));
        QCOMPARE(form.grid().caption(1), QStringLiteral("Typed"));
        QVERIFY(settings_hold(fixture, 1, "Typed"));
    }

    void a_failed_erase_is_reported_and_keeps_the_caption() {
        MainWindowFixture fixture(
            ini({"Button1_Caption=One", "Dont_Show_Button_Delete_Message_CheckBox=1"}));
        // A non-empty directory in place of the definition file makes the erase fail.
        std::filesystem::create_directories(fixture.dir / "KQ1.mem" / "inside");
        MainWindow& form = fixture.start();
        // Erase mode makes the next left press erase the slot instead of copying it.
        form.findChild<QAction*>(QStringLiteral("Erase_Button_Mode_Option"))->trigger();
        QTest::mousePress(form.grid().button(1), Qt::LeftButton);
        QCOMPARE(fixture.modal_ui.errors,
                 QStringList{error_text("Cannot create file", fixture.dir / "KQ1.mem")});
        // A failed erase keeps the caption.
        QCOMPARE(form.grid().caption(1), QStringLiteral("One"));
    }
};

// Same generated main for this test class, with its moc code included below.
QTEST_MAIN(ButtonSetupTest)
#include "button_setup_test.moc"

/*
 * Checks that a main window given a separate data folder reads and writes its settings file and
 * KQ<n>.mem texts only there, converts old Button<n>.mem files only there, and opens its help
 * documents from the program's folder. Each test calls keep_data_apart before start(), because
 * start() passes data_directory into the window's context. The helper seeds both folders with
 * different captions and texts, so any read from the wrong folder shows up as "Wrong" or "wrong
 * text". Scripted dialogs and prompts stand in for the user, and the fake launcher stands in for
 * the desktop.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui/button_setup_dialog.h"
#include "main_window_fixture.h"

using zd::ButtonSetupDialog;
using zd::MainWindow;
using zd::MessageButton;
using zd::testing::action;
using zd::testing::ini;
using zd::testing::MainWindowFixture;

namespace {

// The program's folder holds a settings file and a definition file of its own, which a window
// that keeps its data elsewhere must neither read nor touch.
constexpr std::string_view kProgramFolderSettings = "[plet]\r\nButton1_Caption=Wrong\r\n";

// Must run before fixture.start(), since the window takes data_directory when it is built.
void keep_data_apart(MainWindowFixture& fixture) {
    fixture.data_directory = fixture.dir / "data";
    std::filesystem::create_directory(fixture.data_directory);
    fixture.dir.write("plet.ini", kProgramFolderSettings);
    fixture.dir.write("KQ1.mem", "wrong text");
    fixture.dir.write("data/plet.ini", ini({"Button1_Caption=Kept", "View_15_Buttons_Option=1"}));
    fixture.dir.write("data/KQ1.mem", "kept text");
}

}  // namespace

// An installed program keeps the user's data in a folder apart from its own, and reads only its
// documents from its own folder.
class MainWindowDataFolderTest : public QObject {
    Q_OBJECT

  private slots:
    void captions_texts_and_settings_come_from_and_go_to_the_data_folder() {
        MainWindowFixture fixture;
        keep_data_apart(fixture);
        MainWindow& form = fixture.start();
        QCOMPARE(form.grid().caption(1), QStringLiteral("Kept"));

        // A left press copies button 1's text to the clipboard, and that text must come from
        // data/KQ1.mem.
        QTest::mousePress(form.grid().button(1), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept text"));

        // This script answers the next modal dialog: it renames button 2, gives it new text and
        // accepts, so the window saves both.
        fixture.modal_ui.dialogs.push_back([](QDialog& dialog) {
            auto& setup = dynamic_cast<ButtonSetupDialog&>(dialog);
            setup.Button_Label_Edit->setText(QStringLiteral("New"));
            setup.set_text("new text");
            return int(QDialog::Accepted);
        });
        QTest::mousePress(form.grid().button(2), Qt::RightButton);
        QCOMPARE(fixture.dir.read("data/KQ2.mem"), std::string("new text"));
        QVERIFY(fixture.dir.read("data/plet.ini").find("Button2_Caption=New") != std::string::npos);

        // Closing saves the window size, which must also go to the data folder. The program
        // folder's files are then checked to be unchanged byte for byte.
        QVERIFY(form.close());
        QVERIFY(fixture.dir.read("data/plet.ini").find("window_ClientWidth=") != std::string::npos);
        QVERIFY(fixture.modal_ui.errors.isEmpty());
        QCOMPARE(fixture.dir.read("plet.ini"), std::string(kProgramFolderSettings));
        QCOMPARE(fixture.dir.read("KQ1.mem"), std::string("wrong text"));
        QVERIFY(!fixture.dir.exists("KQ2.mem"));
    }

    void old_button_files_are_converted_in_the_data_folder() {
        MainWindowFixture fixture;
        keep_data_apart(fixture);
        // Button2.mem is in the data folder and Button3.mem is only beside the program. The Yes
        // answer accepts the conversion prompt, so only the first becomes a KQ file.
        fixture.dir.write("data/Button2.mem", "old two");
        fixture.dir.write("Button3.mem", "beside the program");
        fixture.prompter.answers = {MessageButton::Yes};
        fixture.start();
        // QTRY_VERIFY polls, so it still sees a conversion that finishes after start() returns.
        QTRY_VERIFY(fixture.dir.exists("data/KQ2.mem"));
        QCOMPARE(fixture.dir.read("data/KQ2.mem"), std::string("old two"));
        QVERIFY(fixture.dir.exists("Button3.mem"));
        QVERIFY(!fixture.dir.exists("data/KQ3.mem"));
    }

    void help_documents_are_read_from_the_programs_folder() {
        MainWindowFixture fixture;
        keep_data_apart(fixture);
        MainWindow& form = fixture.start();
        action(form, "View_Readme_file_Option")->trigger();
        // catalog.txt is created before its command runs. plet.txt is never written, yet both
        // paths are expected under the program's folder, not under data/.
        fixture.dir.write("catalog.txt", "catalogue");
        action(form, "View_Shareware_Catalog_Option")->trigger();
        QCOMPARE(fixture.launcher.opened_documents,
                 (std::vector<std::filesystem::path>{fixture.dir / "plet.txt",
                                                     fixture.dir / "catalog.txt"}));
    }
};

QTEST_MAIN(MainWindowDataFolderTest)
#include "main_window_data_folder_test.moc"

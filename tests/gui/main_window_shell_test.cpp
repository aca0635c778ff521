#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include "main_window_fixture.h"
#include "window_titles.h"

using zd::MainWindow;
using zd::MessageButton;
using zd::MessageKind;
using zd::testing::action;
using zd::testing::ini;
using zd::testing::kTestRunKeyPath;
using zd::testing::MainWindowFixture;

namespace {

// Returns the auto-run value stored for the program, or a marker telling a missing key apart from
// a missing value, so a failed QCOMPARE shows which one it was.
std::string entry_of(const MainWindowFixture& fixture) {
    const auto* values = fixture.registry.values(kTestRunKeyPath);
    if (values == nullptr) {
        return "<no key>";
    }
    const auto entry = values->find("plet");
    return entry == values->end() ? "<no entry>" : entry->second.text;
}

// The path the window is expected to register for itself: the program name inside the fixture's
// directory.
std::string own_path(const MainWindowFixture& fixture) {
    return (fixture.dir / "plet").string();
}

// Hands the focus to another window and back to the main window. The other window stands for
// one of the program's own, or, when the program hears of no window of its own in between, for
// another application the user switched to.
bool activate_again(MainWindow& form, bool from_own_window) {
    // The other window lives only for this call and is destroyed on return, after the focus has
    // gone back to the form.
    QWidget other;
    other.show();
    other.activateWindow();
    // Returns false if either focus change does not happen within qWaitFor's timeout, so the
    // caller's QVERIFY fails instead of testing an unfocused window.
    if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == other.windowHandle(); })) {
        return false;
    }
    if (!from_own_window) {
        Q_EMIT qGuiApp->focusWindowChanged(nullptr);
    }
    form.activateWindow();
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == form.windowHandle(); });
}

}  // namespace

// The window's commands and start-up steps that reach the system: auto-run, old button files
// and the help documents.
class MainWindowShellTest : public QObject {
    Q_OBJECT

  private slots:
    // The registry alone decides the option, so the stored 1 is ignored and nothing is asked.
    void without_an_entry_the_option_is_unchecked_whatever_the_settings_say() {
        MainWindowFixture fixture("[plet]\r\nAuto_Run_at_Windows_Startup_Option=1\r\n");
        MainWindow& form = fixture.start();
        QVERIFY(!action(form, "Auto_Run_at_Windows_Startup_Option")->isChecked());
        QVERIFY(fixture.prompter.asked.empty());
    }

    void an_entry_for_this_copy_in_other_letters_checks_the_option_silently() {
        MainWindowFixture fixture;
        std::string path = own_path(fixture);
        // Uppercasing the whole path checks that the comparison with the program's own path
        // ignores letter case.
        for (char& c : path) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        fixture.registry.set_string(kTestRunKeyPath, "plet", path);
        MainWindow& form = fixture.start();
        QVERIFY(action(form, "Auto_Run_at_Windows_Startup_Option")->isChecked());
        QVERIFY(fixture.prompter.asked.empty());
    }

    void an_entry_for_another_copy_asks_and_yes_points_it_here_data() {
        QTest::addColumn<bool>("update");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    // An entry pointing elsewhere still checks the option, and the warning quotes the old path. A
    // Yes rewrites the entry to this copy and is followed by a second message, while a No leaves
    // the entry and shows only the warning.
    void an_entry_for_another_copy_asks_and_yes_points_it_here() {
        QFETCH(bool, update);
        MainWindowFixture fixture;
        fixture.registry.set_string(kTestRunKeyPath, "plet", "C:\\Old place\\plet");
        fixture.prompter.answers = {update ? MessageButton::Yes : MessageButton::No};
        MainWindow& form = fixture.start();
        QVERIFY(action(form, "Auto_Run_at_Windows_Startup_Option")->isChecked());
        QVERIFY(!fixture.prompter.asked.empty());
        QVERIFY(fixture.prompter.asked.front().kind == MessageKind::Warning);
        QVERIFY(fixture.prompter.asked.front().text.find(" Old      = C:\\Old place\\plet") !=
                std::string::npos);
        QCOMPARE(entry_of(fixture), update ? own_path(fixture) : "C:\\Old place\\plet");
        QCOMPARE(fixture.prompter.asked.size(), std::size_t{update ? 2u : 1u});
    }

    void the_menu_command_adds_and_removes_the_entry() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        // The first trigger writes the entry and confirms with a message, and the second removes
        // the value again.
        action(form, "Auto_Run_at_Windows_Startup_Option")->trigger();
        QVERIFY(action(form, "Auto_Run_at_Windows_Startup_Option")->isChecked());
        QCOMPARE(entry_of(fixture), own_path(fixture));
        QCOMPARE(fixture.prompter.asked.back().text,
                 std::string("This program (plet) will now run automatically at Windows "
                             "Start-Up."));
        action(form, "Auto_Run_at_Windows_Startup_Option")->trigger();
        QVERIFY(!action(form, "Auto_Run_at_Windows_Startup_Option")->isChecked());
        QCOMPARE(entry_of(fixture), std::string("<no entry>"));
    }

    void a_refused_write_keeps_the_option_as_it_was() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        // Set after start() so that only the menu command's write is refused.
        fixture.registry.refuse_writes = true;
        action(form, "Auto_Run_at_Windows_Startup_Option")->trigger();
        QVERIFY(!action(form, "Auto_Run_at_Windows_Startup_Option")->isChecked());
        QCOMPARE(fixture.modal_ui.errors.size(), 1);
        // The failure is reported once through the modal UI, and the check mark stays off because
        // the write did not happen.
        QCOMPARE(fixture.modal_ui.errors.front(), QStringLiteral("Failed to set data for 'plet'"));
    }

    // The start-up's activation follows the first show without waiting for the window to be
    // focused; the conversion runs there and the grid shows the converted button at once.
    void old_button_files_are_converted_at_start_and_shown_at_once() {
        MainWindowFixture fixture("[plet]\r\nButton1_Caption=Converted\r\n");
        // Button1.mem and Button15.mem are old-style button files. The queued Yes answers the
        // conversion question, and the conversion renames each one to KQ<n>.mem with its contents
        // unchanged.
        fixture.dir.write("Button1.mem", "one");
        fixture.dir.write("Button15.mem", "fifteen");
        fixture.prompter.answers = {MessageButton::Yes};
        MainWindow& form = fixture.start();
        // QTRY waits because the conversion runs in the activation after the first show, not
        // inside start().
        QTRY_VERIFY(fixture.dir.exists("KQ1.mem"));
        QVERIFY(fixture.dir.exists("KQ15.mem"));
        QVERIFY(!fixture.dir.exists("Button1.mem"));
        QCOMPARE(fixture.dir.read("KQ15.mem"), std::string("fifteen"));
        // Two messages: the conversion question and the confirmation that follows.
        QCOMPARE(fixture.prompter.asked.size(), std::size_t{2});
        QCOMPARE(fixture.prompter.asked.back().text,
                 std::string("OK, all all button definition files have been renamed ! "));
        // Grid buttons are numbered from 1.
        QCOMPARE(form.grid().button(0 + 1)->text(), QStringLiteral("Converted"));
        QTRY_VERIFY(!form.starting_up());
    }

    // A No keeps the start-up waiting for the rest of the run: the window is never minimised
    // at start behind the user's back, however the window is activated later, and the question
    // is not asked again.
    void a_declined_conversion_keeps_the_start_up_waiting_data() {
        QTest::addColumn<bool>("from_own_window");
        QTest::newRow("activated from a window of the program") << true;
        QTest::newRow("activated from another application") << false;
    }
    void a_declined_conversion_keeps_the_start_up_waiting() {
        QFETCH(bool, from_own_window);
        MainWindowFixture fixture(ini({"Minimise_Application_On_StartUp_Option=1"}));
        fixture.dir.write("Button2.mem", "two");
        // Only one answer is queued, so any repeat of the question would show up in the count
        // checked at the end.
        fixture.prompter.answers = {MessageButton::No};
        MainWindow& form = fixture.start();
        QTRY_COMPARE(fixture.prompter.asked.size(), std::size_t{1});
        QVERIFY(activate_again(form, from_own_window));
        // Gives any deferred start-up step time to run before the checks, so a late minimise or a
        // second question would be caught.
        QTest::qWait(100);
        QVERIFY(form.starting_up());
        QVERIFY(!form.isMinimized());
        QVERIFY(fixture.dir.exists("Button2.mem"));
        QCOMPARE(fixture.prompter.asked.size(), std::size_t{1});
    }

    // Once the start-up is over, an activation that takes over from another application asks
    // nothing, while one from the program's own window still offers files that turned up since.
    void only_activations_from_the_programs_own_windows_offer_the_conversion_data() {
        QTest::addColumn<bool>("from_own_window");
        QTest::newRow("activated from a window of the program") << true;
        QTest::newRow("activated from another application") << false;
    }
    void only_activations_from_the_programs_own_windows_offer_the_conversion() {
        QFETCH(bool, from_own_window);
        MainWindowFixture fixture;
        fixture.prompter.answers = {MessageButton::No};
        MainWindow& form = fixture.start();
        // Written only after start-up has ended, so the file is new to the window at the time of
        // the activation.
        QTRY_VERIFY(!form.starting_up());
        fixture.dir.write("Button2.mem", "two");
        QVERIFY(activate_again(form, from_own_window));
        // A short wait lets a question raised by the activation reach the prompter before it is
        // counted.
        QTest::qWait(20);
        QCOMPARE(fixture.prompter.asked.size(), std::size_t{from_own_window ? 1U : 0U});
    }

    void help_documents_open_in_the_viewer_or_explain() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        action(form, "View_Readme_file_Option")->trigger();
        QCOMPARE(fixture.launcher.opened_documents.size(), std::size_t{1});
        // The readme sits beside the program and goes to the launcher as a document path.
        QCOMPARE(fixture.launcher.opened_documents.front(), fixture.dir / "plet.txt");

        action(form, "View_Shareware_Catalog_Option")->trigger();
        // The catalogue file does not exist yet, so nothing is opened and the explanation is shown
        // instead.
        QCOMPARE(fixture.launcher.opened_documents.size(), std::size_t{1});
        QCOMPARE(fixture.prompter.asked.back().text,
                 std::string("Quorl's Shareware Catalog is not in the same directory as ") +
                     zd::testing::kMainWindowTitle +
                     ".  The required file 'catalog.txt' was included in the distribution ZIP "
                     "file.  Please unzip this file and try again.");

        fixture.dir.write("catalog.txt", "catalogue");
        action(form, "View_Shareware_Catalog_Option")->trigger();
        // Once the file exists, the same command opens it.
        QCOMPARE(fixture.launcher.opened_documents.back(), fixture.dir / "catalog.txt");
    }
};

QTEST_MAIN(MainWindowShellTest)
#include "main_window_shell_test.moc"

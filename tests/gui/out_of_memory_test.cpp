// Commands whose memory grows with a big text, run under a limit on the address space that
// leaves too little room for the text: each ends in the error box, the program goes on, and
// the files and the clipboard keep what they held.
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <optional>
#include <string>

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

// The address sanitizer reserves terabytes of address space for its shadow memory, so a
// limit on the address space cannot be tried under it.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kAddressSpaceIsReserved = true;
#else
constexpr bool kAddressSpaceIsReserved = false;
#endif

// 64 MiB, that is 67,108,864 bytes.
constexpr std::size_t kTextBytes = std::size_t{64} << 20;

// Lines of `line` with CR LF breaks, at least kTextBytes long; built by doubling, so that
// the commands, not the building, take the time.
std::string big_text(std::string_view line) {
    // Keeps doubling until the size reaches kTextBytes. "a line of plain text" plus CR LF is 22
    // bytes, and 22 × 2^22 = 92,274,688 bytes is the first doubling at or above 64 MiB.
    std::string text = std::string(line) + "\r\n";
    while (text.size() < kTextBytes) {
        text += text;
    }
    return text;
}

// VmSize is given in kilobytes, so it is scaled to bytes. If the file cannot be read or lacks the
// field, the result is 0 and the limit becomes only half a big text.
std::size_t mapped_bytes() {
    std::ifstream status("/proc/self/status");
    std::string field;
    std::size_t kilobytes = 0;
    while (status >> field) {
        if (field == "VmSize:") {
            status >> kilobytes;
            break;
        }
    }
    return kilobytes * 1024;
}

// While it lives, the process may map only half a big text more than it maps now.
class AddressSpaceLimit {
  public:
    // Only the soft limit is lowered, and the hard limit is kept, so the destructor can raise it
    // back. With 500 MiB mapped, for example, the soft limit becomes 532 MiB.
    AddressSpaceLimit() {
        getrlimit(RLIMIT_AS, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = mapped_bytes() + kTextBytes / 2;
        setrlimit(RLIMIT_AS, &limited);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &saved_); }
    // One object per limit, so exactly one destructor restores the saved limit.
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit(AddressSpaceLimit&&) = delete;
    AddressSpaceLimit& operator=(AddressSpaceLimit&&) = delete;

  private:
    rlimit saved_{};
};

QClipboard& clipboard() {
    return *QApplication::clipboard();
}

}  // namespace

class OutOfMemoryTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before every test. QSKIP skips that test, and the known text "before" lets the tests
    // see whether a failed command touched the clipboard.
    void init() {
        if (kAddressSpaceIsReserved) {
            QSKIP("the address sanitizer reserves the address space a limit would bound");
        }
        clipboard().setText(QStringLiteral("before"));
    }

    void a_press_without_room_for_the_text_leaves_the_clipboard() {
        // Auto-minimise is on, so the test can check that a failed copy does not minimise the
        // window.
        MainWindowFixture fixture(
            ini({"Button1_Caption=Big", "AutoMinimise_after_ButtonPress_Option=1"}));
        fixture.dir.write("KQ1.mem", big_text("a line of plain text"));
        MainWindow& form = fixture.start();
        {
            // The limit covers only the press, so the checks that follow have room to run.
            const AddressSpaceLimit limit;
            QTest::mousePress(form.grid().button(1), Qt::LeftButton);
        }
        QCOMPARE(fixture.modal_ui.errors,
                 QStringList{"Not enough memory to copy this button's text."});
        QCOMPARE(clipboard().text(), QStringLiteral("before"));
        QVERIFY(!form.isMinimized());
    }

    void the_set_up_without_room_for_the_text_does_not_open() {
        MainWindowFixture fixture(ini({"Button1_Caption=Big"}));
        fixture.dir.write("KQ1.mem", big_text("a line of plain text"));
        MainWindow& form = fixture.start();
        bool opened = false;
        // Records whether the set-up dialog was shown at all. Rejected keeps any stray dialog from
        // saving.
        fixture.modal_ui.dialogs.push_back([&opened](QDialog&) {
            opened = true;
            return int(QDialog::Rejected);
        });
        {
            const AddressSpaceLimit limit;
            QTest::mousePress(form.grid().button(1), Qt::RightButton);
        }
        QCOMPARE(fixture.modal_ui.errors,
                 QStringList{"Not enough memory to show this button's text."});
        QVERIFY(!opened);
        QCOMPARE(form.grid().caption(1), QStringLiteral("Big"));
    }

    void ok_without_room_to_save_keeps_the_file_and_offers_the_text_again() {
        MainWindowFixture fixture(ini({"Button1_Caption=Big"}));
        // Accented letters: saving encodes the text into a copy of its own.
        const std::string bytes = big_text(
            "caf\xE9 au lait, na\xEFve fa\xE7"
            "ade");
        fixture.dir.write("KQ1.mem", bytes);
        MainWindow& form = fixture.start();
        const std::string settings_before = fixture.settings_file();
        std::optional<AddressSpaceLimit> limit;
        std::size_t offered_again = 0;
        // The limit starts inside the dialog, after the text has been loaded, so only the save
        // that follows Accepted runs short of room.
        fixture.modal_ui.dialogs.push_back([&limit](QDialog& dialog) {
            setup_of(dialog).Button_Label_Edit->setText(QStringLiteral("Renamed"));
            limit.emplace();
            return int(QDialog::Accepted);
        });
        // Lifts the limit before anything else, then records how long the text offered again is.
        fixture.modal_ui.dialogs.push_back([&limit, &offered_again](QDialog& dialog) {
            limit.reset();
            offered_again = setup_of(dialog).text().size();
            return int(QDialog::Rejected);
        });
        QTest::mousePress(form.grid().button(1), Qt::RightButton);
        // Lifts the limit in case the second dialog never appeared, so the checks below are not
        // starved.
        limit.reset();
        QCOMPARE(fixture.modal_ui.errors,
                 QStringList{"Not enough memory to save this button's text."});
        // The text offered again must be longer than the file's bytes, so an empty or shortened
        // text fails here.
        QVERIFY(offered_again > bytes.size());
        // The file, the settings and the caption must all be unchanged, including the rename typed
        // in the dialog.
        QVERIFY(fixture.dir.read("KQ1.mem") == bytes);
        QCOMPARE(fixture.settings_file(), settings_before);
        QCOMPARE(form.grid().caption(1), QStringLiteral("Big"));
    }

    void a_set_up_tool_without_room_for_the_text_keeps_the_box_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("error");
        // The first column names the tool passed to use_setup_tool, including the "Ctrl+V" key
        // row, and the second holds the error box expected for it.
        QTest::newRow("load from file") << "Load_From_File_BitBtn"
                                        << "Not enough memory to load this file.";
        QTest::newRow("erase then clipboard copy")
            << "Erase_Copy_From_Clipboard_BitBtn"
            << "Not enough memory to paste the clipboard's text.";
        QTest::newRow("copy from clipboard") << "Copy_From_Clipboard_BitBtn"
                                             << "Not enough memory to paste the clipboard's text.";
        QTest::newRow("the paste key") << "Ctrl+V"
                                       << "Not enough memory to insert this text.";
    }
    void a_set_up_tool_without_room_for_the_text_keeps_the_box() {
        QFETCH(QString, tool);
        QFETCH(QString, error);
        MainWindowFixture fixture;
        const std::string text = big_text("a line of plain text");
        fixture.dir.write("big.txt", text);
        MainWindow& form = fixture.start();
        // Queued so that the file chooser opened by the load tool returns big.txt. The clipboard
        // below holds the same big text for the paste tools.
        fixture.modal_ui.files.push_back(zd::to_qstring((fixture.dir / "big.txt").string()));
        clipboard().setText(zd::to_qstring(text));
        std::string text_after;
        fixture.modal_ui.dialogs.push_back([&](QDialog& dialog) {
            ButtonSetupDialog& setup = setup_of(dialog);
            // Known box content before the tool runs, expected to survive the failure unchanged.
            setup.set_text("typed");
            {
                const AddressSpaceLimit limit;
                use_setup_tool(setup, tool);
            }
            text_after = setup.text();
            return int(QDialog::Rejected);
        });
        QTest::mousePress(form.grid().button(1), Qt::RightButton);
        QCOMPARE(fixture.modal_ui.errors, QStringList{error});
        QCOMPARE(text_after, std::string("typed"));
    }

    void a_text_command_without_room_leaves_the_clipboard() {
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        // Each unit "b line\na line\r\n" is 15 bytes, so the clipboard gets 15 × 2^23 =
        // 125,829,120 bytes with mixed LF and CR LF breaks.
        const QString text = zd::to_qstring(big_text("b line\na line"));
        clipboard().setText(text);
        {
            const AddressSpaceLimit limit;
            form.findChild<QAction*>(QStringLiteral("SortClipboardText1"))->trigger();
        }
        QCOMPARE(fixture.modal_ui.errors, QStringList{"Not enough memory to finish this action."});
        // The clipboard must still hold exactly the original text, not a partial result.
        QVERIFY(clipboard().text() == text);
    }

    // Clears the clipboard after every test, so a big text does not carry over into the next one.
    void cleanup() { clipboard().clear(); }
};

QTEST_MAIN(OutOfMemoryTest)
#include "out_of_memory_test.moc"

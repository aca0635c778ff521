/*
 * Tests DesktopIntegration over a plain QWidget, with a scripted prompter and modal UI, a fake
 * registry, a fake global hotkey and a fake foreign-window paste. choose() queues a dialog script
 * that the scripted modal UI runs against the hotkey dialog the integration builds. The tests
 * cover choosing a hotkey while refusing one of the program's own keys, and a request over a local
 * channel raising a minimised window. They also cover the paste after a copy arriving only later,
 * and the hotkey and paste keystroke settings going in and back out.
 */
#include <QApplication>
#include <QKeySequenceEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "core/ini_file.h"
#include "core/stored_values.h"
#include "fake_desktop_keys.h"
#include "fake_registry.h"
#include "gui/desktop_integration.h"
#include "gui/front_request_channel.h"
#include "gui/global_hotkey_dialog.h"
#include "scripted_ui.h"
#include "temp_dir.h"
#include "test_channel.h"

using zd::DesktopIntegration;
using zd::HotkeyChord;
using zd::testing::FakeGlobalHotkey;

namespace {

// The integration over a plain window and the fakes of the desktop it talks to.
struct DesktopFixture {
    // The window that the integration minimises, restores and activates.
    QWidget window;
    zd::testing::ScriptedPrompter prompter;
    zd::testing::ScriptedModalUi modal_ui;
    zd::testing::FakeRegistry registry;
    FakeGlobalHotkey hotkey;
    zd::testing::FakeForeignWindowPaste paste;
    // Members are built in declaration order and destroyed in reverse, so every fake exists before
    // desktop and outlives it.
    DesktopIntegration desktop{
        window,
        {prompter, modal_ui, registry, zd::HostSystem::Linux, "Run", "/opt/plet", hotkey, paste}};
};

void choose(DesktopFixture& fixture, const QString& keys) {
    // The cast throws std::bad_cast if any other dialog is shown, which fails the test. The script
    // returns the result the click left on the dialog, as exec would.
    fixture.modal_ui.dialogs.push_back([keys](QDialog& dialog) {
        auto& hotkey = dynamic_cast<zd::GlobalHotkeyDialog&>(dialog);
        hotkey.Hotkey_Edit->setKeySequence(QKeySequence::fromString(keys));
        hotkey.OK_Button->click();
        return dialog.result();
    });
}

}  // namespace

class DesktopIntegrationTest : public QObject {
    Q_OBJECT

  private slots:
    void a_chosen_key_is_held_unless_the_program_owns_it() {
        DesktopFixture fixture;
        const std::vector<HotkeyChord> program_keys = {*zd::parse_hotkey_chord("Alt+F")};
        choose(fixture, QStringLiteral("Ctrl+Alt+Z"));
        // The first choice is not among the program keys, so it is taken, stored and held.
        fixture.desktop.choose_global_hotkey(program_keys);
        QCOMPARE(fixture.desktop.global_hotkey(), QStringLiteral("Ctrl+Alt+Z"));
        QCOMPARE(FakeGlobalHotkey::name_of(*fixture.hotkey.held), std::string("Ctrl+Alt+Z"));

        choose(fixture, QStringLiteral("Alt+F"));
        fixture.desktop.choose_global_hotkey(program_keys);
        // Alt+F is in program_keys, so the choice is refused with exactly one message.
        QCOMPARE(fixture.prompter.asked.size(), std::size_t{1});
        QCOMPARE(fixture.desktop.global_hotkey(), QStringLiteral("Ctrl+Alt+Z"));
        // The old key is held again once the dialog is done.
        QCOMPARE(FakeGlobalHotkey::name_of(*fixture.hotkey.held), std::string("Ctrl+Alt+Z"));
    }

    // A second start in the same folder asks over the channel; the window comes out of the
    // minimised state and becomes the active window.
    void a_second_start_brings_the_window_forward() {
        DesktopFixture fixture;
        const zd::testing::TempDir dir;
        const QString channel = zd::testing::channel_in(dir);
        zd::FrontRequestServer server;
        // The server must be listening before a call is made. A channel inside the temporary
        // folder keeps parallel runs apart.
        QVERIFY(server.listen(channel));
        fixture.desktop.come_forward_when_asked(server);
        QWidget other;
        fixture.window.show();
        other.show();
        fixture.window.setWindowState(Qt::WindowMinimized);
        other.activateWindow();
        // Window activation is asynchronous, so the QTRY macros poll until it takes effect.
        QTRY_COMPARE(QApplication::activeWindow(), &other);

        // The server's handler reacts to this request; the QTRY checks below wait for it.
        zd::FrontRequestCall(channel).ask_to_come_forward();
        QTRY_VERIFY(!fixture.window.isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), &fixture.window);
    }

    void the_paste_after_a_copy_waits_for_the_press_to_end() {
        DesktopFixture fixture;
        fixture.window.show();
        fixture.desktop.set_paste_keystroke(zd::PasteKeystroke::ShiftInsert);
        // The first argument turns the paste on and the second turns auto-minimise on. With the
        // paste on, the window minimises even though auto-minimise is off.
        fixture.desktop.after_copy(true, false);
        QVERIFY(fixture.window.isMinimized());
        // Nothing is pasted during the call itself; the paste only arrives later through the event
        // loop.
        QVERIFY(fixture.paste.pasted.empty());
        QTRY_COMPARE(fixture.paste.pasted.size(), std::size_t{1});
        // The Shift+Insert keystroke goes out as the chord the fake names Shift+Ins.
        QCOMPARE(FakeGlobalHotkey::name_of(fixture.paste.pasted.front()), std::string("Shift+Ins"));
    }

    void without_the_paste_only_auto_minimise_acts() {
        DesktopFixture fixture;
        fixture.window.show();
        fixture.desktop.after_copy(false, false);
        QVERIFY(!fixture.window.isMinimized());
        fixture.desktop.after_copy(false, true);
        QVERIFY(fixture.window.isMinimized());
        // Processing events gives any queued paste its chance to run, so an empty list shows that
        // none was ever scheduled.
        QCoreApplication::processEvents();
        QVERIFY(fixture.paste.pasted.empty());
    }

    void the_keys_are_read_and_given_back() {
        const zd::testing::TempDir dir;
        dir.write("plet.ini",
                  "[plet]\r\nGlobal_Hotkey=Ctrl+Alt+Q\r\nPaste_Keystroke=Shift+Insert\r\n");
        DesktopFixture fixture;
        fixture.desktop.read_settings(zd::IniFile::open(dir / "plet.ini"));
        // Reading the settings holds the hotkey at once, without a dialog.
        QCOMPARE(FakeGlobalHotkey::name_of(*fixture.hotkey.held), std::string("Ctrl+Alt+Q"));
        QVERIFY(fixture.desktop.paste_keystroke() == zd::PasteKeystroke::ShiftInsert);
        zd::StoredValues stored;
        fixture.desktop.store_settings(stored);
        zd::IniFile out = zd::IniFile::open(dir / "out.ini");
        stored.write_to(out);
        out.save();
        // Only these two keys are written, in this order and with the spelling they were read
        // with.
        QCOMPARE(QString::fromStdString(dir.read("out.ini")),
                 QStringLiteral(
                     "[plet]\r\nGlobal_Hotkey=Ctrl+Alt+Q\r\nPaste_Keystroke=Shift+Insert\r\n"));
    }
};

QTEST_MAIN(DesktopIntegrationTest)
#include "desktop_integration_test.moc"

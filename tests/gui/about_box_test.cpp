/*
 * Tests the about box with Qt Test. Each slot builds a fixture that fills the box's texts over a
 * fake system-info source and a fake launcher that records every address it is asked to open. The
 * slot then shows the box active and drives it with key presses, mouse clicks or direct timer
 * timeouts. The helpers check two things: the quotation timer, the free-resources timer and the
 * logo animation all run while the box is shown and all stop once it is hidden; and the link
 * labels stand in place of the hidden buttons. The last slot reaches the box through the main
 * window's menu action, answering the modal dialog with a queued handler.
 */
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "fake_launcher.h"
#include "fake_system_info.h"
#include "gui/about_box.h"
#include "gui/link_label.h"
#include "gui/picture_box.h"
#include "main_window_fixture.h"
#include "window_titles.h"

using zd::AboutBox;
using zd::testing::action;
using zd::testing::FakeLauncher;
using zd::testing::FakeSystemInfo;
using zd::testing::MainWindowFixture;

namespace {

// Memory figures are built from whole kilobytes, so the expected percentages can be worked out by
// hand.
constexpr std::uint64_t kKilobyte = 1024;
// Targets the fake launcher is expected to receive; the mail target carries a subject query with
// %20 for its space.
const QString kWebAddress = QStringLiteral("https://zd.example.org");
const QString kDonationAddress = QStringLiteral("https://donate.example.com/quorl");
const QString kMailTarget = QStringLiteral("mailto:quorl@example.org?subject=Shareware:%20plet");

// A box filled as the start-up fills it, over a memory status of 57.4 % free.
struct AboutBoxFixture {
    // Memory is set before fill_texts, but the percentage label still reads "Free %" after
    // filling; the first test shows it is only worked out once the box is shown.
    AboutBoxFixture() {
        system_info.memory =
            zd::MemoryStatus{600 * kKilobyte, 400 * kKilobyte, 400 * kKilobyte, 174 * kKilobyte};
        box.fill_texts();
    }

    // Shows the box as the user gets it: active, with the keyboard focus inside.
    void open() {
        // Key clicks and focus checks in the tests depend on the box being the active window, so
        // this waits for activation rather than only showing the box.
        box.show();
        QApplication::setActiveWindow(&box);
        QVERIFY(QTest::qWaitForWindowActive(&box));
    }

    // Falls back to the box itself when nothing has the focus, so a key click always has a
    // receiver.
    QWidget* focused() {
        return QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &box;
    }

    // Returns a copy of the recorded addresses, in the order they were opened.
    std::vector<std::string> opened() const { return launcher.opened_urls; }

    FakeLauncher launcher;
    FakeSystemInfo system_info;
    // Declared last because it takes the launcher and the system info at construction; members are
    // built in declaration order, so both already exist here.
    AboutBox box{nullptr, {launcher, system_info, "plet"}};
};

// True only when all three keep running; anything_ticks below is its counterpart, true while any
// one of them still runs, so a single leftover fails a stop check.
bool everything_ticks(AboutBox& box) {
    return box.Quote_Change_Timer.isActive() && box.Free_Resources_Timer.isActive() &&
           box.Quorl_Logo_GIFImage->is_animating();
}

bool anything_ticks(AboutBox& box) {
    return box.Quote_Change_Timer.isActive() || box.Free_Resources_Timer.isActive() ||
           box.Quorl_Logo_GIFImage->is_animating();
}

// The hidden buttons keep their row, and each address label sits at a fixed x on that button's y;
// links must be underlined, blue and visible. Every clickable surface, pictures and bevels
// included, must show the pointing hand.
void verify_links_in_place(AboutBox& box) {
    QVERIFY(box.Email_Button->isHidden());
    QVERIFY(box.WEB_Button->isHidden());
    QCOMPARE(box.Email_Address_Label->text(), QStringLiteral("quorl@example.org"));
    QCOMPARE(box.WEB_Address_Label->text(), kWebAddress);
    QCOMPARE(box.Email_Address_Label->pos(), QPoint(446, box.Email_Button->y()));
    QCOMPARE(box.WEB_Address_Label->pos(), QPoint(447, box.WEB_Button->y()));
    QCOMPARE(box.Email_Address_Label->toolTip(),
             QStringLiteral("Click to send an E-Mail to Quorl."));
    QCOMPARE(box.WEB_Address_Label->toolTip(), QStringLiteral("Click to visit Quorl's WEB Page."));
    for (QLabel* link :
         {static_cast<QLabel*>(box.Email_Address_Label),
          static_cast<QLabel*>(box.WEB_Address_Label), static_cast<QLabel*>(box.Donation_Label)}) {
        QVERIFY2(link->isVisible(), qPrintable(link->objectName()));
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }
    for (QWidget* pointing : std::initializer_list<QWidget*>{
             box.Email_Address_Label, box.WEB_Address_Label, box.Origin_Badge_Label,
             box.Origin_Badge_Logo, box.Quorl_Logo_GIFImage, box.Quorl_Logo_Banner_Image,
             box.Bevel3, box.Bevel1, box.Donation_Label, box.Donation_Image}) {
        QVERIFY2(pointing->cursor().shape() == Qt::PointingHandCursor,
                 qPrintable(pointing->objectName()));
    }
}

}  // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

  private slots:
    // Before showing, nothing runs and the label holds its placeholder. Showing fills the
    // quotation and the percentage at once rather than after the first 10 s or 0.5 s tick, and
    // puts the focus on OK.
    void opening_shows_a_quotation_and_a_percentage_at_once() {
        AboutBoxFixture fixture;
        AboutBox& box = fixture.box;
        QCOMPARE(box.Free_Resources_Label->text(), QStringLiteral("Free %"));
        QVERIFY(!anything_ticks(box));

        fixture.open();
        QVERIFY(box.Quotes_From_Quorl_ListBox.contains(box.Quote_From_Quorl_Label->text()));
        // 57.4 % free is shown truncated or rounded down to 57%.
        QCOMPARE(box.Free_Resources_Label->text(), QStringLiteral("57%"));
        QVERIFY(everything_ticks(box));
        QCOMPARE(box.Quote_Change_Timer.interval(), 10'000);
        QCOMPARE(box.Free_Resources_Timer.interval(), 500);
        verify_links_in_place(box);
        QCOMPARE(box.focusWidget(), box.OKButton);
    }

    // The size is fixed by equal minimum and maximum sizes. The frame is centred on the available
    // screen within one pixel, which leaves room for odd sizes.
    void the_box_is_fixed_and_has_no_title_bar_buttons() {
        AboutBoxFixture fixture;
        fixture.open();
        AboutBox& box = fixture.box;
        QCOMPARE(box.size(), QSize(622, 411));
        QCOMPARE(box.minimumSize(), box.maximumSize());
        const Qt::WindowFlags flags = box.windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
        QVERIFY(box.OKButton->isDefault());
        const QRect screen = box.screen()->availableGeometry();
        QVERIFY(qAbs(box.frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(box.frameGeometry().center().y() - screen.center().y()) <= 1);
    }

    // One row per closing key.
    void each_way_out_closes_and_stops_everything_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    // Escape counts as Accepted here too, like Return and Enter, so every way out gives the same
    // result.
    void each_way_out_closes_and_stops_everything() {
        QFETCH(int, key);
        AboutBoxFixture fixture;
        fixture.open();
        AboutBox& box = fixture.box;
        QVERIFY(everything_ticks(box));

        QTest::keyClick(fixture.focused(), static_cast<Qt::Key>(key));
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));
        QVERIFY(!anything_ticks(box));
    }

    // Escape must close the box even from a control that is not the default focus.
    void escape_closes_whichever_control_has_the_focus() {
        AboutBoxFixture fixture;
        fixture.open();
        AboutBox& box = fixture.box;
        QTest::keyClick(box.Main_GroupBox, Qt::Key_Escape);
        QVERIFY(!box.isVisible());
        QVERIFY(!anything_ticks(box));
    }

    // The same box is reopened after OK, so this also shows that closing leaves it able to run
    // again.
    void clicking_ok_or_closing_the_window_stops_everything() {
        AboutBoxFixture fixture;
        AboutBox& box = fixture.box;
        fixture.open();
        QTest::mouseClick(box.OKButton, Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QVERIFY(!anything_ticks(box));

        fixture.open();
        // close() returns true: the box never refuses to close.
        QVERIFY(box.close());
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));
        QVERIFY(!anything_ticks(box));
    }

    // Neither a letter nor F1 closes the box or stops anything.
    void other_keys_leave_the_box_open() {
        AboutBoxFixture fixture;
        fixture.open();
        QTest::keyClick(fixture.focused(), Qt::Key_A);
        QTest::keyClick(fixture.focused(), Qt::Key_F1);
        QVERIFY(fixture.box.isVisible());
        QVERIFY(everything_ticks(fixture.box));
    }

    // The memory figures change while the box is hidden, so the new percentage proves that showing
    // recomputes it. The expected 63% matches 640 of 1024 (62.5) rounded half up.
    void reopening_restarts_everything_with_the_links_in_place() {
        AboutBoxFixture fixture;
        AboutBox& box = fixture.box;
        fixture.open();
        QTest::keyClick(fixture.focused(), Qt::Key_Escape);
        QVERIFY(!anything_ticks(box));
        fixture.system_info.memory = zd::MemoryStatus{1024 * kKilobyte, 640 * kKilobyte, 0, 0};

        fixture.open();
        QVERIFY(everything_ticks(box));
        QCOMPARE(box.Free_Resources_Label->text(), QStringLiteral("63%"));
        QVERIFY(box.Quotes_From_Quorl_ListBox.contains(box.Quote_From_Quorl_Label->text()));
        verify_links_in_place(box);
    }

    // Stopping is tied to hiding, not only to the closing paths.
    void hiding_the_box_otherwise_stops_the_ticking_too() {
        AboutBoxFixture fixture;
        fixture.open();
        fixture.box.hide();
        QVERIFY(!anything_ticks(fixture.box));
    }

    // Emitting timeout through invokeMethod runs the timer's handler at once instead of waiting.
    // With the memory status reset, the figure reads "unknown".
    void ticks_refresh_the_figures() {
        AboutBoxFixture fixture;
        AboutBox& box = fixture.box;
        fixture.open();
        fixture.system_info.memory.reset();
        QVERIFY(QMetaObject::invokeMethod(&box.Free_Resources_Timer, "timeout"));
        QCOMPARE(box.Free_Resources_Label->text(), QStringLiteral("unknown"));
        for (int tick = 0; tick < 20; ++tick) {
            // Cleared before each tick, so a quotation found afterwards must have been set by that
            // tick even when the same one repeats.
            box.Quote_From_Quorl_Label->clear();
            QVERIFY(QMetaObject::invokeMethod(&box.Quote_Change_Timer, "timeout"));
            QVERIFY(box.Quotes_From_Quorl_ListBox.contains(box.Quote_From_Quorl_Label->text()));
        }
    }

    // The surfaces are looked up by object name, so a renamed widget fails the lookup check.
    void every_web_surface_opens_the_web_page_data() {
        QTest::addColumn<QString>("surface");
        for (const char* name :
             {"WEB_Address_Label", "Quorl_Logo_GIFImage", "Quorl_Logo_Banner_Image",
              "Origin_Badge_Logo", "Origin_Badge_Label"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    // One click records exactly one address, and the box stays open afterwards.
    void every_web_surface_opens_the_web_page() {
        QFETCH(QString, surface);
        AboutBoxFixture fixture;
        fixture.open();
        auto* widget = fixture.box.findChild<QWidget*>(surface);
        QVERIFY(widget != nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        QCOMPARE(fixture.opened(), std::vector<std::string>{kWebAddress.toStdString()});
        QVERIFY(fixture.box.isVisible());
    }

    // click() works on hidden buttons, so they still open their addresses; the recorded order
    // follows the click order.
    void the_hidden_holders_open_their_addresses() {
        AboutBoxFixture fixture;
        fixture.open();
        fixture.box.WEB_Button->click();
        fixture.box.Email_Button->click();
        QCOMPARE(fixture.opened(),
                 (std::vector<std::string>{kWebAddress.toStdString(), kMailTarget.toStdString()}));
    }

    // Mail and donation surfaces, each with the target it must open.
    void the_mail_and_donation_links_open_their_targets_data() {
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QString>("target");
        QTest::newRow("e-mail address") << "Email_Address_Label" << kMailTarget;
        QTest::newRow("donation appeal") << "Donation_Label" << kDonationAddress;
        QTest::newRow("donation picture") << "Donation_Image" << kDonationAddress;
    }

    void the_mail_and_donation_links_open_their_targets() {
        QFETCH(QString, surface);
        QFETCH(QString, target);
        AboutBoxFixture fixture;
        fixture.open();
        auto* widget = fixture.box.findChild<QWidget*>(surface);
        QVERIFY(widget != nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        QCOMPARE(fixture.opened(), std::vector<std::string>{target.toStdString()});
    }

    // Only a left press released inside the picture opens anything: a right click and a release
    // outside the widget record nothing.
    void a_right_click_or_a_release_elsewhere_opens_nothing() {
        AboutBoxFixture fixture;
        fixture.open();
        QWidget* banner = fixture.box.Quorl_Logo_Banner_Image;
        QTest::mouseClick(banner, Qt::RightButton, {}, banner->rect().center());
        QTest::mousePress(banner, Qt::LeftButton, {}, banner->rect().center());
        QTest::mouseRelease(banner, Qt::LeftButton, {}, QPoint(-5, -5));
        QVERIFY(fixture.opened().empty());
    }

    // Blanking the hidden web button's text blanks the address both web surfaces use, and clearing
    // the donation address silences both donation surfaces. Both are done before showing, and
    // showing does not restore them.
    void empty_addresses_open_nothing() {
        AboutBoxFixture fixture;
        AboutBox& box = fixture.box;
        box.WEB_Button->setText(QString());
        box.Donation_WEB_Address_Label.clear();
        fixture.open();
        QTest::mouseClick(box.WEB_Address_Label, Qt::LeftButton);
        QTest::mouseClick(box.Quorl_Logo_Banner_Image, Qt::LeftButton);
        QTest::mouseClick(box.Donation_Label, Qt::LeftButton);
        QTest::mouseClick(box.Donation_Image, Qt::LeftButton);
        QVERIFY(fixture.opened().empty());
    }

    // The box the menu shows is the main window's first direct dialog child, already filled when
    // the window was built.
    void the_help_menu_shows_the_box_filled_when_built() {
        MainWindowFixture fixture;
        zd::MainWindow& form = fixture.start();
        AboutBox* box = &form.program_windows().about_box();
        QCOMPARE(form.findChildren<QDialog*>(Qt::FindDirectChildrenOnly).value(0), box);
        QCOMPARE(box->parentWidget(), &form);
        QCOMPARE(box->windowTitle(), QString::fromLatin1(zd::testing::kAboutBoxTitle));
        QCOMPARE(box->Product_Name_Label->text(),
                 QString::fromLatin1(zd::testing::kMainWindowTitle));
        QCOMPARE(box->Author_and_Date_Label->text(),
                 QStringLiteral("Written by Quorl, September 2007"));
        QVERIFY(!box->Developed_Using_Label->text().isEmpty());
        QVERIFY(box->Copyright_Label->text().startsWith(QStringLiteral("Copyright")));
        QVERIFY(!box->Comments_Label->text().isEmpty());
        QVERIFY(!box->WEB_Page_Label->text().isEmpty());
        QCOMPARE(box->Donation_WEB_Address_Label, kDonationAddress);

        bool was_running = false;
        // The handler runs while the dialog is modal, so whether things were running is captured
        // there; once the dialog returns the box is already hidden.
        fixture.modal_ui.dialogs.push_back([&](QDialog& dialog) {
            dialog.show();
            was_running = everything_ticks(*box);
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return dialog.result();
        });
        QVERIFY(action(form, "AboutOption")->isEnabled());
        action(form, "AboutOption")->trigger();
        // An empty queue proves that the menu action consumed the handler.
        QVERIFY(fixture.modal_ui.dialogs.empty());
        QVERIFY(was_running);
        QVERIFY(!box->isVisible());
        QVERIFY(!anything_ticks(*box));
        QVERIFY(fixture.modal_ui.errors.isEmpty());

        // The links still work after the box has been closed.
        box->WEB_Button->click();
        box->Email_Button->click();
        QCOMPARE(fixture.launcher.opened_urls,
                 (std::vector<std::string>{kWebAddress.toStdString(), kMailTarget.toStdString()}));
    }
};

// QTEST_MAIN creates the application and runs every private slot in turn. The moc include is
// needed because the Q_OBJECT class sits in this source file.
QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"

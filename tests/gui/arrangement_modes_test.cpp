/*
 * Tests the drag-and-move and erase arrangement modes through the main window's menu options.
 * Entering a mode shows a notice, unless it was declined before, strikes out every button's font
 * plainly and keeps the user's font; leaving the mode gives that font back. Answers for modal
 * notices and for the prompter are queued on the fixture before the action that opens them, and
 * the tests check afterwards that the queues are empty, so each answer was used. Other tests cover
 * the saved settings, switching between modes, and what a press does in erase mode.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/arrangement_modes.h"
#include "core/button_store.h"
#include "gui/dont_show_again_dialog.h"
#include "gui/main_window.h"
#include "gui/qt_text.h"
#include "main_window_fixture.h"
#include "mode_notice.h"

using zd::ArrangementMode;
using zd::DontShowAgainDialog;
using zd::MainWindow;
using zd::MessageButton;
using zd::testing::action;
using zd::testing::buttons;
using zd::testing::ini;
using zd::testing::MainWindowFixture;
using zd::testing::widget;

namespace {

// A bold, italic, underlined green button font, so a struck-out font is told apart.
const std::string kUserFont =
    ini({"View_15_Buttons_Option=1", "Font.Color=32768", "Font.Name=Serif", "Font.Size=11",
         "Font.fsBold=1", "Font.fsUnderline=1", "Font.fsItalic=1"});

// The notice as the user saw it, answered with the "Don't Show This Again" box as given.
struct SeenNotice {
    QString title;
    QStringList lines;
};

// seen is captured by reference, so it must outlive the triggered action. The check box is set
// before returning Accepted, so the window reads the user's choice after the dialog ends.
void answer_notice(MainWindowFixture& fixture, SeenNotice& seen, bool dont_show_again) {
    fixture.modal_ui.dialogs.push_back([&seen, dont_show_again](QDialog& dialog) {
        auto& notice = dynamic_cast<DontShowAgainDialog&>(dialog);
        seen = {notice.windowTitle(), notice.lines()};
        notice.Dont_Show_This_Again_CheckBox->setChecked(dont_show_again);
        return int(QDialog::Accepted);
    });
}

// Shorthand for when the notice's content is not checked.
void answer_notice(MainWindowFixture& fixture, bool dont_show_again = false) {
    zd::testing::answer_mode_notice(fixture.modal_ui, dont_show_again);
}

// The user font is bold, italic and underlined, so any style left over from it fails this check,
// as does a missing strike-out.
bool every_button_struck_out_plainly(MainWindow& form) {
    for (QPushButton* button : buttons(form)) {
        const QFont font = button->font();
        if (!font.strikeOut() || font.bold() || font.italic() || font.underline()) {
            return false;
        }
    }
    return true;
}

// Compares both the face and the colour, so a restored font in the wrong colour still fails.
bool every_button_wears(MainWindow& form, const zd::GridFont& expected) {
    for (QPushButton* button : buttons(form)) {
        const zd::GridFont worn = zd::grid_font_of(*button);
        if (worn.font != expected.font || worn.colour != expected.colour) {
            return false;
        }
    }
    return true;
}

// Any mode other than drag-and-move maps to the erase option.
QAction* option_of(MainWindow& form, ArrangementMode mode) {
    return mode == ArrangementMode::DragMove ? action(form, "Button_DragMove_Mode_Option")
                                             : action(form, "Erase_Button_Mode_Option");
}

void choose(MainWindow& form, ArrangementMode mode) {
    option_of(form, mode)->trigger();
}

// Converts the expected notice lines to QStrings so they can be compared with what the dialog
// showed.
QStringList notice_lines(ArrangementMode mode) {
    QStringList lines;
    for (const auto& line : zd::mode_notice(mode).lines) {
        lines << zd::to_qstring(line);
    }
    return lines;
}

}  // namespace

// Needed so QTest data columns can hold ArrangementMode values.
Q_DECLARE_METATYPE(ArrangementMode)

class ArrangementModesTest : public QObject {
    Q_OBJECT

  private slots:
    // Both modes go through the same enter-and-leave cycle.
    void a_mode_strikes_out_and_gives_back_the_kept_font_data() {
        QTest::addColumn<ArrangementMode>("mode");
        QTest::newRow("drag and move") << ArrangementMode::DragMove;
        QTest::newRow("erase") << ArrangementMode::Erase;
    }
    // Choosing the same option twice enters and then leaves the mode. Only the first choice shows
    // a notice, and neither asks a question.
    void a_mode_strikes_out_and_gives_back_the_kept_font() {
        QFETCH(ArrangementMode, mode);
        MainWindowFixture fixture(kUserFont);
        MainWindow& form = fixture.start();
        const zd::GridFont user = zd::grid_font_of(*form.grid().button(1));
        QVERIFY(user.font.bold());

        SeenNotice seen;
        answer_notice(fixture, seen, false);
        choose(form, mode);
        QVERIFY(option_of(form, mode)->isChecked());
        QCOMPARE(seen.title, zd::to_qstring(zd::mode_notice(mode).title));
        QCOMPARE(seen.lines, notice_lines(mode));
        QVERIFY(every_button_struck_out_plainly(form));
        QCOMPARE(form.kept_font().font, user.font);
        // Buttons accept drops only in drag-and-move mode; after leaving, a far button is checked
        // as well.
        QCOMPARE(form.grid().button(1)->acceptDrops(), mode == ArrangementMode::DragMove);

        choose(form, mode);
        QVERIFY(!option_of(form, mode)->isChecked());
        QVERIFY(every_button_wears(form, user));
        QVERIFY(!form.grid().button(60)->acceptDrops());
        QVERIFY(fixture.modal_ui.dialogs.empty());
        QVERIFY(fixture.prompter.asked.empty());
    }

    // Each mode entered while the other is on, answered No and Yes.
    void entering_one_mode_offers_to_leave_the_other_data() {
        QTest::addColumn<ArrangementMode>("on");
        QTest::addColumn<ArrangementMode>("chosen");
        QTest::addColumn<MessageButton>("answer");
        QTest::newRow("drag while erasing, No")
            << ArrangementMode::Erase << ArrangementMode::DragMove << MessageButton::No;
        QTest::newRow("drag while erasing, Yes")
            << ArrangementMode::Erase << ArrangementMode::DragMove << MessageButton::Yes;
        QTest::newRow("erase while dragging, No")
            << ArrangementMode::DragMove << ArrangementMode::Erase << MessageButton::No;
        QTest::newRow("erase while dragging, Yes")
            << ArrangementMode::DragMove << ArrangementMode::Erase << MessageButton::Yes;
    }
    // One Information question is asked, worded from the chosen mode and the active one. No keeps
    // the old mode; Yes switches and shows the new mode's notice. The buttons stay struck out
    // either way.
    void entering_one_mode_offers_to_leave_the_other() {
        QFETCH(ArrangementMode, on);
        QFETCH(ArrangementMode, chosen);
        QFETCH(MessageButton, answer);
        MainWindowFixture fixture(kUserFont);
        MainWindow& form = fixture.start();
        const zd::GridFont user = zd::grid_font_of(*form.grid().button(1));
        answer_notice(fixture);
        choose(form, on);

        fixture.prompter.answers.push_back(answer);
        SeenNotice seen;
        if (answer == MessageButton::Yes) {
            answer_notice(fixture, seen, false);
        }
        choose(form, chosen);

        QCOMPARE(fixture.prompter.asked.size(), std::size_t{1});
        QCOMPARE(fixture.prompter.asked[0].kind, zd::MessageKind::Information);
        QCOMPARE(fixture.prompter.asked[0].text, zd::switch_mode_question(chosen, on));
        const bool yes = answer == MessageButton::Yes;
        QCOMPARE(option_of(form, on)->isChecked(), !yes);
        QCOMPARE(option_of(form, chosen)->isChecked(), yes);
        QVERIFY(every_button_struck_out_plainly(form));
        QVERIFY(fixture.modal_ui.dialogs.empty());
        if (yes) {
            QCOMPARE(seen.lines, notice_lines(chosen));
            QCOMPARE(form.grid().button(1)->acceptDrops(), chosen == ArrangementMode::DragMove);
            // The font kept on entering the second mode is the user's, not a struck-out one.
            QCOMPARE(form.kept_font().font, user.font);
            // Leaving the second mode must bring back the user's font, not the one struck out by
            // the first.
            choose(form, chosen);
            QVERIFY(every_button_wears(form, user));
        }
    }

    // The notice is declined while in a mode, and the setting must survive closing and restarting.
    void the_notice_stays_away_once_declined_also_after_a_restart_data() {
        QTest::addColumn<ArrangementMode>("mode");
        QTest::newRow("drag and move") << ArrangementMode::DragMove;
        QTest::newRow("erase") << ArrangementMode::Erase;
    }
    // Order: enter with the box unticked, leave, enter and tick, then leave and enter again with
    // no answer queued. Reaching the check after that second entry shows that no notice came.
    void the_notice_stays_away_once_declined_also_after_a_restart() {
        QFETCH(ArrangementMode, mode);
        MainWindowFixture fixture;
        MainWindow& form = fixture.start();
        answer_notice(fixture, false);
        choose(form, mode);
        choose(form, mode);
        answer_notice(fixture, true);
        choose(form, mode);
        QVERIFY(fixture.modal_ui.dialogs.empty());
        choose(form, mode);
        choose(form, mode);
        QVERIFY(form.close());

        const std::string key = mode == ArrangementMode::DragMove
                                    ? "Dont_Show_Button_Drag_Message_CheckBox=1"
                                    : "Dont_Show_Button_Delete_Message_CheckBox=1";
        QVERIFY2(fixture.settings_file().find(key) != std::string::npos,
                 fixture.settings_file().c_str());
        // The same fixture directory is reused, so the restart reads the saved setting. The mode
        // is then entered with no notice answer queued.
        MainWindow& restarted = fixture.start();
        choose(restarted, mode);
        QVERIFY(option_of(restarted, mode)->isChecked());
    }

    // A colour picked while in a mode shows on the buttons at once but is not kept.
    void a_colour_chosen_during_a_mode_gives_way_to_the_kept_one_data() {
        QTest::addColumn<ArrangementMode>("mode");
        QTest::newRow("drag and move") << ArrangementMode::DragMove;
        QTest::newRow("erase") << ArrangementMode::Erase;
    }
    // No question is asked for the colour change, and leaving the mode restores the user's colour.
    void a_colour_chosen_during_a_mode_gives_way_to_the_kept_one() {
        QFETCH(ArrangementMode, mode);
        MainWindowFixture fixture(kUserFont);
        MainWindow& form = fixture.start();
        const zd::GridFont user = zd::grid_font_of(*form.grid().button(1));
        answer_notice(fixture);
        choose(form, mode);
        fixture.modal_ui.colours.push_back(QColor(Qt::red));
        action(form, "Change_Button_Font_Colour_Option")->trigger();
        QVERIFY(fixture.prompter.asked.empty());
        QCOMPARE(zd::grid_font_of(*form.grid().button(30)).colour, QColor(Qt::red));
        QVERIFY(every_button_struck_out_plainly(form));
        choose(form, mode);
        QVERIFY(every_button_wears(form, user));
    }

    // Closing while in a mode must save the user's font, not the struck-out one.
    void closing_during_a_mode_saves_the_kept_font_data() {
        QTest::addColumn<ArrangementMode>("mode");
        QTest::newRow("drag and move") << ArrangementMode::DragMove;
        QTest::newRow("erase") << ArrangementMode::Erase;
    }
    void closing_during_a_mode_saves_the_kept_font() {
        QFETCH(ArrangementMode, mode);
        MainWindowFixture fixture(kUserFont);
        MainWindow& form = fixture.start();
        answer_notice(fixture);
        choose(form, mode);
        QVERIFY(form.close());
        const std::string saved = fixture.settings_file();
        // Each line is matched with its CR LF ending, so a saved value is not matched as the
        // prefix of a longer one.
        for (const char* line : {"Font.Color=32768\r\n", "Font.fsBold=1\r\n",
                                 "Font.fsUnderline=1\r\n", "Font.fsItalic=1\r\n"}) {
            QVERIFY2(saved.find(line) != std::string::npos, line);
        }
    }

    // Paging, another view and a resize leave the mode as it is: the mark, the struck-out
    // buttons, and a new page's buttons erasable at once.
    void the_mode_outlasts_paging_views_and_resizing() {
        // The mode must also apply to buttons first shown after entering it: slot 3 ends up
        // showing button 18's caption and file.
        MainWindowFixture fixture(ini({"Button18_Caption=Eighteen"}));
        fixture.dir.write("KQ18.mem", "text");
        MainWindow& form = fixture.start();
        answer_notice(fixture);
        choose(form, ArrangementMode::Erase);

        widget<QToolButton>(form, "Next_Button_Group_SpeedButton")->click();
        action(form, "View_30_Buttons_Option")->trigger();
        form.resize(form.width() + 120, form.height() + 90);
        QVERIFY(action(form, "Erase_Button_Mode_Option")->isChecked());
        QVERIFY(every_button_struck_out_plainly(form));

        QCOMPARE(form.grid().caption(3), QStringLiteral("Eighteen"));
        // A press in erase mode empties the caption and the file's content.
        QTest::mousePress(form.grid().button(3), Qt::LeftButton);
        QCOMPARE(form.grid().caption(3), QString());
        QCOMPARE(fixture.dir.read("KQ18.mem"), std::string());
    }

    // Every mouse button erases, and a slot without a file is erased too.
    void any_press_erases_in_erase_mode_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("had_a_file");
        QTest::newRow("right press") << Qt::RightButton << true;
        QTest::newRow("left press") << Qt::LeftButton << true;
        QTest::newRow("middle press") << Qt::MiddleButton << true;
        QTest::newRow("a slot without a file") << Qt::RightButton << false;
    }
    // The file exists afterwards but is empty, even when it did not exist before.
    void any_press_erases_in_erase_mode() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, had_a_file);
        MainWindowFixture fixture(ini({"Button_Group_SpinEdit=2", "Button17_Caption=Two"}));
        if (had_a_file) {
            fixture.dir.write("KQ17.mem", "some text");
        }
        MainWindow& form = fixture.start();
        answer_notice(fixture);
        choose(form, ArrangementMode::Erase);
        QApplication::clipboard()->setText(QStringLiteral("untouched"));

        QTest::mousePress(form.grid().button(2), button);

        QCOMPARE(form.grid().caption(2), QString());
        QVERIFY(fixture.dir.exists("KQ17.mem"));
        QCOMPARE(fixture.dir.read("KQ17.mem"), std::string());
        // The blank caption is saved at once, without closing the window.
        QVERIFY2(fixture.settings_file().find("Button17_Caption=\r\n") != std::string::npos,
                 fixture.settings_file().c_str());
        // The clipboard is untouched, so the press did nothing beyond erasing; the mode stays on
        // for further presses.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));
        QVERIFY(fixture.modal_ui.dialogs.empty());
        QVERIFY(action(form, "Erase_Button_Mode_Option")->isChecked());
        QVERIFY(every_button_struck_out_plainly(form));
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class sits in this source file.
QTEST_MAIN(ArrangementModesTest)
#include "arrangement_modes_test.moc"

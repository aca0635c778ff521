/*
 * Checks the button font and colour commands of the main window. A scripted modal UI supplies the
 * font or colour the chooser returns and records what each chooser was offered. A scripted
 * prompter answers the question raised when a mode is on. Each case starts from a settings file
 * with a user font, reads the grid's font before changing anything, and compares the buttons, the
 * group name edit and the group labels against it. A chosen font reaches the kept font and the
 * sizing snapshot. A chosen colour leaves the kept colour as it was, yet is written to the
 * settings file on close.
 */
#include <QAction>
#include <QCheckBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/arrangement_modes.h"
#include "gui/dont_show_again_dialog.h"
#include "gui/font_chooser.h"
#include "gui/main_window.h"
#include "main_window_fixture.h"
#include "mode_notice.h"

using zd::ArrangementMode;
using zd::MainWindow;
using zd::MessageButton;
using zd::testing::action;
using zd::testing::MainWindowFixture;
using zd::testing::widget;

namespace {

// Settings text in the file's own form: a [plet] section with CRLF line ends, holding the font
// keys read at start.
const std::string kUserFont =
    "[plet]\r\nFont.Color=32768\r\nFont.Name=Serif\r\nFont.Size=11\r\nFont.fsBold=1\r\n";

// Enters `mode` by its menu item, its notice answered and not to be shown again.
void enter_quietly(MainWindowFixture& fixture, ArrangementMode mode) {
    // Uses form(), not start(), so the caller must already have started the window.
    MainWindow& form = fixture.form();
    zd::testing::answer_mode_notice(fixture.modal_ui, true);
    (mode == ArrangementMode::DragMove ? action(form, "Button_DragMove_Mode_Option")
                                       : action(form, "Erase_Button_Mode_Option"))
        ->trigger();
}

// Differs from the user font in family, size and italic, so a test can tell which of the two a
// widget wears.
QFont chosen_font() {
    QFont font(QStringLiteral("Monospace"));
    font.setPointSize(14);
    font.setItalic(true);
    return font;
}

// Both the font and the colour, as grid_font_of reports them, must match; either one differing
// gives false.
bool wears(const QWidget& widget, const QFont& font, const QColor& colour) {
    const zd::GridFont worn = zd::grid_font_of(widget);
    return worn.font == font && worn.colour == colour;
}

}  // namespace

// Registers the enum so addColumn and QFETCH can carry it as a data column.
Q_DECLARE_METATYPE(ArrangementMode)

class ButtonFontTest : public QObject {
    Q_OBJECT

  private slots:
    void a_chosen_font_goes_to_the_grid_and_is_kept() {
        MainWindowFixture fixture(kUserFont);
        MainWindow& form = fixture.start();
        const zd::GridFont user = zd::grid_font_of(*form.grid().button(1));
        // Queued before the command, so the chooser it opens returns this font.
        fixture.modal_ui.fonts.push_back(chosen_font());
        action(form, "Change_Button_Font_Option")->trigger();
        QCOMPARE(fixture.modal_ui.fonts_offered.size(), std::size_t{1});
        // The chooser is offered the user's font as it was before.
        QCOMPARE(fixture.modal_ui.fonts_offered[0], user.font);
        // The new font reaches every button, from 1 to 60, the group name edit and the group
        // labels, and each keeps the user's colour.
        for (QWidget* widget :
             std::initializer_list<QWidget*>{form.grid().button(1), form.grid().button(60),
                                             widget<QLineEdit>(form, "Button_Group_Name_Edit"),
                                             widget<QLabel>(form, "Button_Group_4_Name_Label")}) {
            QVERIFY2(wears(*widget, chosen_font(), user.colour), qPrintable(widget->objectName()));
        }
        QCOMPARE(form.kept_font().font, chosen_font());
        // The snapshot is taken anew, with the new size; the first button follows the header's
        // eight controls.
        QVERIFY(form.sizing().snapshot());
        QCOMPARE(form.sizing().snapshot()->controls.at(8).font_size, 14);
    }

    void a_cancelled_chooser_changes_nothing() {
        MainWindowFixture fixture(kUserFont);
        MainWindow& form = fixture.start();
        const zd::GridFont user = zd::grid_font_of(*form.grid().button(1));
        // No font is queued, so the chooser returns none, as on cancel. The snapshot must then be
        // the very same one as before.
        const auto snapshot = form.sizing().snapshot();
        action(form, "Change_Button_Font_Option")->trigger();
        QCOMPARE(fixture.modal_ui.fonts_offered.size(), std::size_t{1});
        QVERIFY(wears(*form.grid().button(1), user.font, user.colour));
        QCOMPARE(form.sizing().snapshot(), snapshot);
    }

    void the_font_command_first_asks_to_leave_a_mode_data() {
        QTest::addColumn<ArrangementMode>("mode");
        QTest::addColumn<MessageButton>("answer");
        QTest::newRow("erase, No") << ArrangementMode::Erase << MessageButton::No;
        QTest::newRow("erase, Yes") << ArrangementMode::Erase << MessageButton::Yes;
        QTest::newRow("drag and move, No") << ArrangementMode::DragMove << MessageButton::No;
        QTest::newRow("drag and move, Yes") << ArrangementMode::DragMove << MessageButton::Yes;
    }
    void the_font_command_first_asks_to_leave_a_mode() {
        QFETCH(ArrangementMode, mode);
        QFETCH(MessageButton, answer);
        MainWindowFixture fixture(kUserFont);
        MainWindow& form = fixture.start();
        const zd::GridFont user = zd::grid_font_of(*form.grid().button(1));
        enter_quietly(fixture, mode);
        QAction* option = mode == ArrangementMode::DragMove
                              ? action(form, "Button_DragMove_Mode_Option")
                              : action(form, "Erase_Button_Mode_Option");
        // The answer to the mode question is queued before the command fires, along with a font in
        // case the chooser opens.
        fixture.prompter.answers.push_back(answer);
        fixture.modal_ui.fonts.push_back(chosen_font());

        action(form, "Change_Button_Font_Option")->trigger();

        // One Information question is asked, with the text font_change_refusal_question gives for
        // the mode. With No, the mode stays on, the chooser is never offered, the buttons stay
        // struck out and the kept font is unchanged.
        QCOMPARE(fixture.prompter.asked.size(), std::size_t{1});
        QCOMPARE(fixture.prompter.asked[0].kind, zd::MessageKind::Information);
        QCOMPARE(fixture.prompter.asked[0].text, zd::font_change_refusal_question(mode));
        if (answer == MessageButton::No) {
            QVERIFY(option->isChecked());
            QVERIFY(fixture.modal_ui.fonts_offered.empty());
            QVERIFY(form.grid().button(1)->font().strikeOut());
            QCOMPARE(form.kept_font().font, user.font);
            return;
        }
        QVERIFY(!option->isChecked());
        // The chooser opens with the normal font, not the struck-out one.
        QCOMPARE(fixture.modal_ui.fonts_offered.size(), std::size_t{1});
        QCOMPARE(fixture.modal_ui.fonts_offered[0], user.font);
        QVERIFY(wears(*form.grid().button(2), chosen_font(), user.colour));
        // With Yes the mode is left, so buttons wear the chosen font and stop accepting drops.
        QVERIFY(!form.grid().button(2)->acceptDrops());
    }

    void the_colour_command_colours_the_grid_and_its_names() {
        MainWindowFixture fixture(kUserFont);
        MainWindow& form = fixture.start();
        const zd::GridFont user = zd::grid_font_of(*form.grid().button(1));
        // Nothing is queued in colours yet, so this first command is a cancel: the chooser sees
        // the user's colour and nothing changes.
        action(form, "Change_Button_Font_Colour_Option")->trigger();
        QCOMPARE(fixture.modal_ui.colours_offered.size(), std::size_t{1});
        QCOMPARE(fixture.modal_ui.colours_offered[0], user.colour);
        QVERIFY(wears(*form.grid().button(1), user.font, user.colour));

        fixture.modal_ui.colours.push_back(QColor(Qt::blue));
        action(form, "Change_Button_Font_Colour_Option")->trigger();
        for (QWidget* widget :
             std::initializer_list<QWidget*>{form.grid().button(1), form.grid().button(60),
                                             widget<QLineEdit>(form, "Button_Group_Name_Edit"),
                                             widget<QLabel>(form, "Button_Group_2_Name_Label"),
                                             widget<QLabel>(form, "Button_Group_4_Name_Label")}) {
            QVERIFY2(wears(*widget, user.font, QColor(Qt::blue)), qPrintable(widget->objectName()));
        }
        // The kept colour is still the user's one, yet closing the window writes the new colour to
        // the settings file.
        QCOMPARE(form.kept_font().colour, user.colour);
        QVERIFY(form.close());
        QVERIFY(fixture.settings_file().find("Font.Color=16711680\r\n") != std::string::npos);
    }

    void the_font_chooser_has_no_effects() {
        QFontDialog dialog(chosen_font());
        zd::prepare_button_font_chooser(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // prepare_button_font_chooser makes it Qt's own dialog, not the native one, so its effect
        // check boxes are there to be hidden.
        QVERIFY(dialog.testOption(QFontDialog::DontUseNativeDialog));
        for (const QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
            QVERIFY2(!box->isVisible(), qPrintable(box->text()));
        }
        dialog.accept();
        // Hiding the effects still keeps the italic of the font the dialog started with.
        QCOMPARE(dialog.selectedFont().italic(), true);
    }
};

QTEST_MAIN(ButtonFontTest)
#include "button_font_test.moc"

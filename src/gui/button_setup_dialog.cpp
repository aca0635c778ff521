/*
 * Fixed-size modal dialog that edits one button's name, text and "keep secret" mark. The caller
 * fills it with set_text and set_secret and reads text(), typed_name() and secret() back. Text
 * that too_large_to_edit rejects is kept whole in text_too_large_to_edit_, while the box shows
 * only its beginning, read-only; any change to the box drops the kept text and returns to normal
 * editing. The tool buttons run inside guarded, which turns AppError and out-of-memory into an
 * error box, and pastes that would grow the text too large are taken over through the SetupTextBox
 * callback and become a kept text as well.
 */
#include "gui/button_setup_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <new>
#include <utility>

#include "core/app_error.h"
#include "core/button_setup.h"
#include "core/ini_file.h"
#include "core/line_breaks.h"
#include "core/ports.h"
#include "gui/character_limit.h"
#include "gui/clipboard_adapter.h"
#include "gui/modal_ui.h"
#include "gui/qt_text.h"
#include "gui/setup_text_box.h"

namespace zd {
namespace {

// Client area in pixels; the extra 24 rows hold the check box placed at y = 319.
constexpr int kClientWidth = 426;
// One row below the set-up's controls holds the secret mark.
constexpr int kClientHeight = 319 + 24;

constexpr const char* kKeepSecretCaption = "Keep out of clipboard history";
constexpr const char* kKeepSecretHint =
    "Copies of this button ask clipboard histories not to keep them, are taken off the "
    "clipboard again after a while (Tools menu), and Find never searches or shows this text.";

constexpr const char* kLargeTextNotice = "Too large to edit: shown in part, kept whole.";
constexpr const char* kLargeTextHint =
    "This text (%1) is too large to edit here; the box shows its beginning. OK keeps the "
    "whole text. Erase / Reset Button, Load from File and Erase then Clipboard Copy replace "
    "it.";

QPushButton* make_button(QWidget* parent, const char* name, const char* caption, QRect geometry) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

QPushButton* make_tool(QWidget* parent, const char* name, const char* caption, const char* hint,
                       QStyle::StandardPixmap picture, QRect geometry) {
    QPushButton* button = make_button(parent, name, caption, geometry);
    button->setToolTip(QString::fromLatin1(hint));
    // The icon comes from the current style's standard pictures, so it follows the platform theme.
    button->setIcon(parent->style()->standardIcon(picture));
    return button;
}

QLabel* make_label(QWidget* parent, const char* name, const char* caption, QPoint position) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(position);
    // Only a position is given, so the label sizes itself to its caption.
    label->adjustSize();
    return label;
}

// The box's text with LF line breaks. The raw text keeps non-breaking spaces, which the
// plain-text view would turn into spaces; its block and line separators are the line breaks.
QString raw_text_of(const QPlainTextEdit& box) {
    QString raw = box.document()->toRawText();
    // Each paragraph break becomes one "\n": a box with lines "a" and "b" yields "a\nb", which
    // keeps character positions in step with the text cursor's.
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return raw;
}

}  // namespace

// No minimise, maximise or help buttons; only a title, system menu and close button.
ButtonSetupDialog::ButtonSetupDialog(QWidget* parent, Prompter& prompter, ModalUi& modal_ui)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      prompter_(prompter),
      modal_ui_(modal_ui) {
    setObjectName(QStringLiteral("Button_Setup_Form"));
    setWindowTitle(QStringLiteral("Palettra Set-up"));
    // Every child inherits this bold 8-point font unless it sets its own, as the text box and the
    // notice do.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    font.setBold(true);
    setFont(font);
    setFixedSize(kClientWidth, kClientHeight);
    // Controls must exist before connect_handlers wires their signals.
    build_controls();
    connect_handlers();
}

void ButtonSetupDialog::build_controls() {
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(4, 4, 417, 275);

    Button_Label_Label = make_label(this, "Button_Label_Label", "Button Name :", {16, 20});
    Button_Label_Edit = new QLineEdit(this);
    Button_Label_Edit->setObjectName(QStringLiteral("Button_Label_Edit"));
    Button_Label_Edit->setGeometry(108, 16, 197, 21);
    // What is shown is what is stored: no longer than the settings file keeps a caption.
    Button_Label_Edit->setValidator(
        new CharacterLimit(IniFile::kMaxValueCharacters, Button_Label_Edit));

    Button_Text_Label = make_label(this, "Button_Text_Label", "Button Text :", {16, 48});
    // Each paste's data goes to take_paste_too_large_to_edit, which answers true only when it has
    // put the text into the box itself.
    Button_Lines_Memo = new SetupTextBox(
        this, [this](const QMimeData& source) { return take_paste_too_large_to_edit(source); });
    Button_Lines_Memo->setObjectName(QStringLiteral("Button_Lines_Memo"));
    Button_Lines_Memo->setGeometry(16, 64, 397, 155);
    QFont memo_font(QStringLiteral("Courier New"));
    memo_font.setPixelSize(13);
    memo_font.setWeight(QFont::Normal);  // not the dialog's bold
    memo_font.setStyleHint(QFont::Monospace);
    Button_Lines_Memo->setFont(memo_font);
    // No wrapping and both scroll bars always on, so long lines stay whole and the box keeps one
    // size.
    Button_Lines_Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Button_Lines_Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Button_Lines_Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves to the next control instead of typing a tab character.
    Button_Lines_Memo->setTabChangesFocus(true);

    // Hidden until a text too large to edit is shown.
    Large_Text_Label = new QLabel(QString::fromLatin1(kLargeTextNotice), this);
    Large_Text_Label->setObjectName(QStringLiteral("Large_Text_Label"));
    QFont notice_font = font();
    notice_font.setBold(false);
    Large_Text_Label->setFont(notice_font);
    Large_Text_Label->setGeometry(108, 46, 305, 17);
    Large_Text_Label->hide();

    Reset_Erase_BitBtn = make_tool(this, "Reset_Erase_BitBtn", "Erase / Reset Button",
                                   "Erase and Reset the Button's Definition.",
                                   QStyle::SP_DialogResetButton, {11, 224, 200, 25});
    Load_From_File_BitBtn = make_tool(this, "Load_From_File_BitBtn", "Load from File",
                                      "Load the Button's text from a Text File.",
                                      QStyle::SP_DialogOpenButton, {11, 250, 200, 25});
    Copy_From_Clipboard_BitBtn =
        make_tool(this, "Copy_From_Clipboard_BitBtn", "Copy from Clipboard",
                  "Copy Text from the Clipboard to the current cursor location.",
                  QStyle::SP_ArrowRight, {215, 224, 200, 25});
    Erase_Copy_From_Clipboard_BitBtn = make_tool(
        this, "Erase_Copy_From_Clipboard_BitBtn", "Erase then Clipboard Copy",
        "Copy Text from the Clipboard and completely erase any text currently in the Button "
        "Text.",
        QStyle::SP_BrowserReload, {215, 250, 200, 25});

    OKBtn = make_button(this, "OKBtn", "OK", {124, 284, 77, 29});
    // Enter anywhere in the dialog presses OK.
    OKBtn->setDefault(true);
    CancelBtn = make_button(this, "CancelBtn", "Cancel", {224, 284, 77, 29});

    Keep_Secret_CheckBox = new QCheckBox(QString::fromLatin1(kKeepSecretCaption), this);
    Keep_Secret_CheckBox->setObjectName(QStringLiteral("Keep_Secret_CheckBox"));
    Keep_Secret_CheckBox->setToolTip(QString::fromLatin1(kKeepSecretHint));
    Keep_Secret_CheckBox->setGeometry(16, 319, 397, 20);

    // Explicit chain from the name box through the tools to OK, Cancel and the check box, whatever
    // the creation order.
    setTabOrder(Button_Label_Edit, Button_Lines_Memo);
    setTabOrder(Button_Lines_Memo, Reset_Erase_BitBtn);
    setTabOrder(Reset_Erase_BitBtn, Load_From_File_BitBtn);
    setTabOrder(Load_From_File_BitBtn, Copy_From_Clipboard_BitBtn);
    setTabOrder(Copy_From_Clipboard_BitBtn, Erase_Copy_From_Clipboard_BitBtn);
    setTabOrder(Erase_Copy_From_Clipboard_BitBtn, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, Keep_Secret_CheckBox);
}

template <typename Tool>
void ButtonSetupDialog::guarded(Tool&& tool) {
    try {
        tool();
    } catch (const AppError& error) {
        modal_ui_.show_application_error(this, to_qstring(error_box_text(error.what())));
    } catch (const std::bad_alloc&) {
        modal_ui_.show_application_error(
            this, to_qstring(error_box_text(not_enough_memory_message(kUnnamedTask))));
    }
}

void ButtonSetupDialog::connect_handlers() {
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(Reset_Erase_BitBtn, &QPushButton::clicked, this,
            [this] { guarded([this] { clear_name_and_text(); }); });
    connect(Load_From_File_BitBtn, &QPushButton::clicked, this,
            [this] { guarded([this] { load_from_file(); }); });
    connect(Copy_From_Clipboard_BitBtn, &QPushButton::clicked, this,
            [this] { guarded([this] { paste_from_clipboard(); }); });
    connect(Erase_Copy_From_Clipboard_BitBtn, &QPushButton::clicked, this,
            [this] { guarded([this] { replace_with_clipboard(); }); });
    // Whatever changes the box, a text too large to edit is no longer what it stands for.
    connect(Button_Lines_Memo, &QPlainTextEdit::textChanged, this, [this] {
        // This is how Erase / Reset, an erasing paste or a smaller loaded file drop the kept text:
        // their change to the box arrives here.
        if (text_too_large_to_edit_) {
            leave_text_too_large_to_edit();
        }
    });
}

const std::string& ButtonSetupDialog::text() const {
    // While a text is kept, the box holds only its beginning, so the kept string is the answer.
    if (text_too_large_to_edit_) {
        return *text_too_large_to_edit_;
    }
    // Converted afresh on each call into a member, so the reference returned stays valid only
    // until the next call.
    edited_text_ = to_program_text(raw_text_of(*Button_Lines_Memo));
    return edited_text_;
}

void ButtonSetupDialog::set_text(std::string text) {
    // Too large: kept whole; otherwise the box shows it with LF line breaks, and its change leaves
    // any earlier kept text.
    if (too_large_to_edit(text.size())) {
        show_text_too_large_to_edit(std::move(text));
        return;
    }
    Button_Lines_Memo->setPlainText(to_qstring(convert_line_breaks(text, LineBreakStyle::Lf)));
}

bool ButtonSetupDialog::holds_text_too_large_to_edit() const {
    return text_too_large_to_edit_.has_value();
}

void ButtonSetupDialog::release_text_too_large_to_edit() {
    if (text_too_large_to_edit_) {
        // Clearing the box fires textChanged, which frees the kept string; with no kept text the
        // box is left alone.
        Button_Lines_Memo->clear();
    }
}

void ButtonSetupDialog::show_text_too_large_to_edit(std::string text) {
    Button_Lines_Memo->setPlainText(
        to_qstring(convert_line_breaks(beginning_of_text(text), LineBreakStyle::Lf)));
    // Set after the box's own change, which would otherwise let it go again at once.
    text_too_large_to_edit_ = std::move(text);
    Button_Lines_Memo->setReadOnly(true);
    // A paste at the cursor has no place in a text shown only in part; Erase then Clipboard Copy
    // stays enabled because it replaces everything.
    Copy_From_Clipboard_BitBtn->setEnabled(false);
    // %1 becomes the kept text's size in bytes, formatted for the user's locale.
    Large_Text_Label->setToolTip(QString::fromLatin1(kLargeTextHint)
                                     .arg(QLocale().formattedDataSize(
                                         static_cast<qint64>(text_too_large_to_edit_->size()))));
    Large_Text_Label->show();
}

void ButtonSetupDialog::leave_text_too_large_to_edit() {
    // Undoes each step of show_text_too_large_to_edit, so the box is editable and the notice
    // hidden again.
    text_too_large_to_edit_.reset();
    Button_Lines_Memo->setReadOnly(false);
    Copy_From_Clipboard_BitBtn->setEnabled(true);
    Large_Text_Label->hide();
}

std::string ButtonSetupDialog::typed_name() const {
    return to_utf8(Button_Label_Edit->text());
}

void ButtonSetupDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centres the whole frame, title bar included, on the available area of its screen: a 440×380
    // frame on a 1920×1040 area at (0, 0) moves to (740, 330).
    if (const QScreen* shown_on =
            screen() != nullptr ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = shown_on->availableGeometry();
        const QSize outer = frameGeometry().size();
        move(area.left() + (area.width() - outer.width()) / 2,
             area.top() + (area.height() - outer.height()) / 2);
    }
    // Focus starts in the name box each time the dialog is shown.
    activated();
}

void ButtonSetupDialog::activated() {
    Button_Label_Edit->setFocus();
}

void ButtonSetupDialog::clear_name_and_text() {
    Button_Label_Edit->clear();
    // Also drops any kept text through the box's textChanged.
    Button_Lines_Memo->clear();
    Keep_Secret_CheckBox->setChecked(false);
}

bool ButtonSetupDialog::secret() const {
    return Keep_Secret_CheckBox->isChecked();
}

void ButtonSetupDialog::set_secret(bool secret) {
    Keep_Secret_CheckBox->setChecked(secret);
}

void ButtonSetupDialog::load_from_file() {
    const std::optional<QString> chosen = modal_ui_.choose_open_file(
        this, QString::fromLatin1(kOpenDialogTitle), QString::fromLatin1(kOpenDialogFilters));
    // A cancelled chooser changes nothing; the UTF-16 path keeps non-Latin file names intact.
    if (chosen) {
        load_lines_from_file(std::filesystem::path(chosen->toStdU16String()));
    }
}

void ButtonSetupDialog::load_lines_from_file(const std::filesystem::path& file) {
    std::string loaded =
        with_memory_for("load this file", [&file] { return read_chosen_text_file(file); });
    // Repaints are held off while a possibly large text goes into the box.
    Button_Lines_Memo->setUpdatesEnabled(false);
    set_text(std::move(loaded));
    Button_Lines_Memo->setUpdatesEnabled(true);
}

void ButtonSetupDialog::paste_from_clipboard() {
    paste_clipboard_text(false);
}

void ButtonSetupDialog::replace_with_clipboard() {
    paste_clipboard_text(true);
}

void ButtonSetupDialog::paste_clipboard_text(bool replace_all) {
    with_memory_for("paste the clipboard's text", [this, replace_all] {
        std::optional<std::string> offered = read_clipboard_text();
        // Without text on the clipboard, the box is left untouched, even when replacing.
        if (!offered) {
            prompter_.report_error(kNoClipboardText);
            return;
        }
        if (replace_all) {
            // Clearing first also leaves any kept text, so a replacement works in either mode.
            Button_Lines_Memo->clear();
            if (too_large_to_edit(offered->size())) {
                set_text(std::move(*offered));
                return;
            }
        } else if (text_too_large_to_edit_) {
            // Only its beginning is in the box: there is no cursor within the whole text.
            return;
        } else if (paste_is_too_large_to_edit(offered->size())) {
            // The whole would be too large, so the paste is joined around the selection and
            // set_text keeps the result.
            set_text(text_with_paste(*offered));
            return;
        }
        // Inserted at the cursor, replacing any selection, with line breaks made LF.
        Button_Lines_Memo->insertPlainText(
            to_qstring(convert_line_breaks(*offered, LineBreakStyle::Lf)));
    });
}

bool ButtonSetupDialog::take_paste_too_large_to_edit(const QMimeData& source) {
    if (!source.hasText()) {
        return false;
    }
    // A failed paste leaves the box as it was.
    bool taken = true;
    guarded([&] {
        with_memory_for("insert this text", [&] {
            QString pasted = source.text();
            // A paste that fits is left to the box's own paste, which reports false.
            if (!paste_is_too_large_to_edit(static_cast<std::size_t>(pasted.size()))) {
                taken = false;
                return;
            }
            set_text(text_with_paste(to_program_text(std::move(pasted))));
        });
    });
    return taken;
}

bool ButtonSetupDialog::paste_is_too_large_to_edit(std::size_t pasted_size) const {
    // characterCount includes the document's closing paragraph separator, so it is one more than
    // the visible length.
    const auto in_box = static_cast<std::size_t>(Button_Lines_Memo->document()->characterCount());
    return too_large_to_edit(in_box + pasted_size);
}

std::string ButtonSetupDialog::text_with_paste(std::string_view pasted) const {
    // The paste replaces the selection: "abcdef" with "cd" selected (start 2, end 4) and pasted
    // "XY" gives "abXYef"; with no selection, start and end are both the cursor.
    const QTextCursor cursor = Button_Lines_Memo->textCursor();
    const QString raw = raw_text_of(*Button_Lines_Memo);
    std::string text = to_program_text(raw.left(cursor.selectionStart()));
    text.append(pasted);
    text.append(to_program_text(raw.mid(cursor.selectionEnd())));
    return text;
}

}  // namespace zd

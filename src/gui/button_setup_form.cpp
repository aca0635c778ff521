/*
 * Builds the fixed-size set-up dialog for one button: the widgets are created once in the
 * constructor and then driven by four tool buttons, each run through guarded so that an AppError
 * becomes an error box and the dialog stays open. Text moves between the program's form (UTF-8
 * with CR LF breaks) and the box's form (LF breaks) through set_text and text(). Loading a file
 * and both clipboard tools end by writing into the box. Each show re-centres the dialog on its
 * screen and puts focus in the name field.
 */
#include "gui/button_setup_form.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>

#include "core/app_error.h"
#include "core/button_setup.h"
#include "core/ini_file.h"
#include "core/line_breaks.h"
#include "core/ports.h"
#include "gui/character_limit.h"
#include "gui/clipboard_adapter.h"
#include "gui/modal_ui.h"
#include "gui/qt_text.h"

namespace zd {
namespace {

// Client size in pixels, and every geometry below fits inside it: the bevel ends at 4 + 275 = 279,
// above the OK and Cancel row, which spans 284 to 313.
constexpr int kClientWidth = 426;
constexpr int kClientHeight = 319;

// The button is owned by parent, so Qt deletes it with the dialog.
QPushButton* make_button(QWidget* parent, const char* name, const char* caption, QRect geometry) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

// A tool is a push button with a tool tip and an icon from the parent's style's standard set.
QPushButton* make_tool(QWidget* parent, const char* name, const char* caption, const char* hint,
                       QStyle::StandardPixmap picture, QRect geometry) {
    QPushButton* button = make_button(parent, name, caption, geometry);
    button->setToolTip(QString::fromLatin1(hint));
    button->setIcon(parent->style()->standardIcon(picture));
    return button;
}

// Labels are only positioned, and adjustSize sizes each to its caption in the inherited font. This
// is why the constructor sets the font before build_controls.
QLabel* make_label(QWidget* parent, const char* name, const char* caption, QPoint position) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(position);
    label->adjustSize();
    return label;
}

}  // namespace

// MSWindowsFixedSizeDialogHint asks Windows for a fixed border, and setFixedSize below pins the
// size.
TButton_Setup_Form::TButton_Setup_Form(QWidget* parent, Prompter& prompter, ModalUi& modal_ui)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      prompter_(prompter),
      modal_ui_(modal_ui) {
    setObjectName(QStringLiteral("Button_Setup_Form"));
    setWindowTitle(QStringLiteral("Palettra Set-up"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    font.setBold(true);
    setFont(font);
    setFixedSize(kClientWidth, kClientHeight);
    // Controls must exist before handlers are connected, because connect_handlers uses the
    // pointers that build_controls sets.
    build_controls();
    connect_handlers();
}

void TButton_Setup_Form::build_controls() {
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
    Button_Lines_Memo = new QPlainTextEdit(this);
    Button_Lines_Memo->setObjectName(QStringLiteral("Button_Lines_Memo"));
    Button_Lines_Memo->setGeometry(16, 64, 397, 155);
    QFont memo_font(QStringLiteral("Courier New"));
    memo_font.setPixelSize(13);
    memo_font.setWeight(QFont::Normal);  // not the dialog's bold
    memo_font.setStyleHint(QFont::Monospace);
    Button_Lines_Memo->setFont(memo_font);
    // With no wrapping and both scroll bars always shown, each row in the box is one stored line.
    Button_Lines_Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Button_Lines_Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Button_Lines_Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves focus instead of typing a tab, so the tab order below also works from the text
    // box. Tabs can still arrive by loading or pasting.
    Button_Lines_Memo->setTabChangesFocus(true);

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
    // Enter in the name field accepts the dialog, while Enter in the text box still starts a new
    // line.
    OKBtn->setDefault(true);
    CancelBtn = make_button(this, "CancelBtn", "Cancel", {224, 284, 77, 29});

    // Focus follows the layout: name, text, the left tool column, the right tool column, then OK
    // and Cancel.
    setTabOrder(Button_Label_Edit, Button_Lines_Memo);
    setTabOrder(Button_Lines_Memo, Reset_Erase_BitBtn);
    setTabOrder(Reset_Erase_BitBtn, Load_From_File_BitBtn);
    setTabOrder(Load_From_File_BitBtn, Copy_From_Clipboard_BitBtn);
    setTabOrder(Copy_From_Clipboard_BitBtn, Erase_Copy_From_Clipboard_BitBtn);
    setTabOrder(Erase_Copy_From_Clipboard_BitBtn, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
}

// Only AppError is caught, and any other exception passes on to the caller. The message goes
// through error_box_text and is shown with this dialog as parent.
template <typename Tool>
void TButton_Setup_Form::guarded(Tool&& tool) {
    try {
        tool();
    } catch (const AppError& error) {
        modal_ui_.show_application_error(this, to_qstring(error_box_text(error.what())));
    }
}

void TButton_Setup_Form::connect_handlers() {
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // OK and Cancel close the dialog directly. The tools run inside guarded, so an error they
    // raise ends at an error box.
    connect(Reset_Erase_BitBtn, &QPushButton::clicked, this,
            [this] { guarded([this] { Reset_Erase_BitBtnClick(); }); });
    connect(Load_From_File_BitBtn, &QPushButton::clicked, this,
            [this] { guarded([this] { Load_From_File_BitBtnClick(); }); });
    connect(Copy_From_Clipboard_BitBtn, &QPushButton::clicked, this,
            [this] { guarded([this] { Copy_From_Clipboard_BitBtnClick(); }); });
    connect(Erase_Copy_From_Clipboard_BitBtn, &QPushButton::clicked, this,
            [this] { guarded([this] { Erase_Copy_From_Clipboard_BitBtnClick(); }); });
}

// Example: a box holding a, a block break and b gives the raw text a U+2029 b, then a LF b, then a
// CR LF b.
std::string TButton_Setup_Form::text() const {
    // The raw text keeps non-breaking spaces, which the plain-text view would turn into
    // spaces; its block and line separators are the line breaks.
    QString raw = Button_Lines_Memo->document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return convert_line_breaks(to_utf8(raw), LineBreakStyle::CrLf);
}

// The box works with LF breaks, and text() turns them back into CR LF, so set_text followed by
// text() gives CR LF breaks again.
void TButton_Setup_Form::set_text(std::string_view text) {
    Button_Lines_Memo->setPlainText(to_qstring(convert_line_breaks(text, LineBreakStyle::Lf)));
}

std::string TButton_Setup_Form::typed_name() const {
    return to_utf8(Button_Label_Edit->text());
}

// Runs after the base handling and centres the whole frame, title bar included, on the available
// area of the dialog's screen, or on the primary screen if it has none. Example: an area at 0,0 of
// 1920 by 1040 with a frame of 436 by 350 gives position 742,345.
void TButton_Setup_Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* shown_on =
            screen() != nullptr ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = shown_on->availableGeometry();
        const QSize outer = frameGeometry().size();
        move(area.left() + (area.width() - outer.width()) / 2,
             area.top() + (area.height() - outer.height()) / 2);
    }
    // Focus returns to the name field on every show, not only the first.
    FormActivate();
}

void TButton_Setup_Form::FormActivate() {
    Button_Label_Edit->setFocus();
}

// Empties both fields at once without asking.
void TButton_Setup_Form::Reset_Erase_BitBtnClick() {
    Button_Label_Edit->clear();
    Button_Lines_Memo->clear();
}

// A cancelled chooser gives nothing and leaves the box as it is. The path is built from UTF-16, so
// names outside Latin-1 reach the file system intact.
void TButton_Setup_Form::Load_From_File_BitBtnClick() {
    const std::optional<QString> chosen = modal_ui_.choose_open_file(
        this, QString::fromLatin1(kOpenDialogTitle), QString::fromLatin1(kOpenDialogFilters));
    if (chosen) {
        Load_Lines_From_File(std::filesystem::path(chosen->toStdU16String()));
    }
}

// The file is read completely before the box changes, so if reading raises an AppError the box
// keeps its text and guarded reports the error. Repaints stay off while a possibly long text is
// set.
void TButton_Setup_Form::Load_Lines_From_File(const std::filesystem::path& file) {
    const std::string loaded = read_chosen_text_file(file);
    Button_Lines_Memo->setUpdatesEnabled(false);
    set_text(loaded);
    Button_Lines_Memo->setUpdatesEnabled(true);
}

void TButton_Setup_Form::Copy_From_Clipboard_BitBtnClick() {
    paste_clipboard_text(false);
}

void TButton_Setup_Form::Erase_Copy_From_Clipboard_BitBtnClick() {
    paste_clipboard_text(true);
}

// The clipboard is checked before anything is cleared, so Erase then Clipboard Copy on an empty
// clipboard reports the problem and keeps the old text. After clear the cursor is at the start, so
// the box then holds only the clipboard text.
void TButton_Setup_Form::paste_clipboard_text(bool replace_all) {
    const std::optional<std::string> offered = read_clipboard_text();
    if (!offered) {
        prompter_.report_error(kNoClipboardText);
        return;
    }
    if (replace_all) {
        Button_Lines_Memo->clear();
    }
    // Clipboard text arrives with CR LF breaks and is turned into LF, the box's form.
    Button_Lines_Memo->insertPlainText(
        to_qstring(convert_line_breaks(*offered, LineBreakStyle::Lf)));
}

}  // namespace zd

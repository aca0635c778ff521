/*
 * Builds a fixed-size modal notice with a read-only text area, an OK button, a "Don't Show This
 * Again" box and a hidden Reset button. prepare resets the title, text and box before adding the
 * lines, and the text is rebuilt from lines_ on each append_line. On every show the program asks
 * for, prepare_to_show fits the widgets to the dialog's size through dont_show_again_layout and
 * puts the focus on OK. A mouse release in the text area returns the focus to OK, and the key
 * handling leaves OK as the only way to close the dialog.
 */
#include "gui/dont_show_again_dialog.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "core/dont_show_again_layout.h"
#include "gui/dialog_keys.h"

namespace zd {

DontShowAgainDialog::DontShowAgainDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Dialog_Dont_Show_Again_Form"));
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(13);
    setFont(font);
    setFixedSize(400, 196);

    // The text area takes focus only on a click, and the event filter then hands the focus back to
    // OK.
    Message_Memo = new QPlainTextEdit(this);
    Message_Memo->setObjectName(QStringLiteral("Message_Memo"));
    Message_Memo->setReadOnly(true);
    Message_Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Message_Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Message_Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Message_Memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Message_Memo->setFocusPolicy(Qt::ClickFocus);
    // The text area's background takes the button colour, so it reads as a panel rather than an
    // editable field.
    QPalette face = Message_Memo->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    Message_Memo->setPalette(face);
    Message_Memo->setGeometry(2, 2, 391, 165);

    Exit_Button = make_dialog_button(this, "Exit_Button", "OK", nullptr, QStyle::SP_DialogOkButton,
                                     {131, 170, 82, 25});
    Exit_Button->setToolTip(QStringLiteral("Click to continue ..."));

    Dont_Show_This_Again_CheckBox = new QCheckBox(QStringLiteral("Don't Show This Again"), this);
    Dont_Show_This_Again_CheckBox->setObjectName(QStringLiteral("Dont_Show_This_Again_CheckBox"));
    Dont_Show_This_Again_CheckBox->setToolTip(
        QStringLiteral("Don't show this message again in the future"));
    Dont_Show_This_Again_CheckBox->setGeometry(232, 174, 165, 17);

    Reset_Button = make_dialog_button(this, "Reset_Button", "Reset", nullptr,
                                      QStyle::SP_DialogResetButton, {5, 170, 75, 25});
    // Reset stays hidden, but its click is still connected to clear_notice.
    Reset_Button->setVisible(false);

    setTabOrder(Exit_Button, Dont_Show_This_Again_CheckBox);

    connect(Exit_Button, &QPushButton::clicked, this, [this] { close_notice(); });
    connect(Reset_Button, &QPushButton::clicked, this, [this] { clear_notice(); });
    // The filter is installed on the viewport, because that widget receives the text area's mouse
    // events, not the text area itself.
    Message_Memo->viewport()->installEventFilter(this);
}

void DontShowAgainDialog::prepare(const QString& title, const QStringList& lines) {
    setWindowTitle(title);
    // clear_notice also unticks the box, so every prepared notice starts unticked.
    clear_notice();
    for (const QString& line : lines) {
        append_line(line);
    }
}

void DontShowAgainDialog::append_line(const QString& line) {
    // The lines are kept apart from the text area, whose document cannot tell a first empty
    // line from no line at all.
    lines_.append(line);
    // The whole text is rebuilt from the list on each call. For example, lines {"", "b"} join to
    // "\nb", which keeps the leading blank line.
    Message_Memo->setPlainText(lines_.join(QLatin1Char('\n')));
}

bool DontShowAgainDialog::dont_show_again() const {
    return Dont_Show_This_Again_CheckBox->isChecked();
}

void DontShowAgainDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore from minimised. Only a show
    // the program asks for lays the widgets out again and moves the focus.
    if (!event->spontaneous()) {
        prepare_to_show();
    }
}

void DontShowAgainDialog::prepare_to_show() {
    const DontShowAgainLayout layout =
        dont_show_again_layout(width(), height(), Reset_Button->height(), Exit_Button->height());
    Message_Memo->resize(layout.memo_width, layout.memo_height);
    Reset_Button->move(Reset_Button->x(), layout.reset_top);
    Exit_Button->move(Exit_Button->x(), layout.exit_top);
    Dont_Show_This_Again_CheckBox->move(Dont_Show_This_Again_CheckBox->x(), layout.check_box_top);
    Exit_Button->setFocus(Qt::OtherFocusReason);
}

void DontShowAgainDialog::close_notice() {
    accept();
}

void DontShowAgainDialog::message_clicked() {
    Exit_Button->setFocus(Qt::MouseFocusReason);
}

void DontShowAgainDialog::clear_notice() {
    lines_.clear();
    Message_Memo->clear();
    Dont_Show_This_Again_CheckBox->setChecked(false);
}

bool DontShowAgainDialog::eventFilter(QObject* watched, QEvent* event) {
    // The release is not consumed, so the text area still handles it as usual.
    if (watched == Message_Memo->viewport() && event->type() == QEvent::MouseButtonRelease) {
        message_clicked();
    }
    return QDialog::eventFilter(watched, event);
}

void DontShowAgainDialog::keyPressEvent(QKeyEvent* event) {
    // Enter is dealt with before Escape and before QDialog's own handling.
    if (press_focused_button_on_enter(*this, *event)) {
        return;
    }
    // Escape does not close: OK is the only way out.
    if (event->key() == Qt::Key_Escape) {
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zd

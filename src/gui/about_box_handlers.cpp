/*
 * Fills the About box's texts and runs its life cycle. A non-spontaneous show centres the box and
 * starts the quotation and free-memory timers and the logo animation. Every way of closing stops
 * them and accepts. Clicks open e-mail, web or donation targets through the launcher. fill_texts
 * must have set the buttons' texts before the box is shown, because activated copies them into the
 * visible link labels.
 */
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <chrono>

#include "core/about_figures.h"
#include "core/about_links.h"
#include "core/about_texts.h"
#include "gui/about_box.h"
#include "gui/link_label.h"
#include "gui/picture_box.h"
#include "gui/qt_text.h"

namespace zd {

void AboutBox::fill_texts() {
    const AboutTexts texts = about_texts();
    Author_and_Date_Label->setText(to_qstring(author_and_date(texts.author)));
    Developed_Using_Label->setText(to_qstring(texts.developed_using));
    Copyright_Label->setText(to_qstring(texts.copyright));
    Comments_Label->setText(to_qstring(texts.comments_caption));
    WEB_Page_Label->setText(to_qstring(texts.web_page_caption));
    Email_Button->setText(to_qstring(texts.email_address));
    WEB_Button->setText(to_qstring(texts.web_address));
    Donation_WEB_Address_Label = to_qstring(texts.donation_address);
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A restore from minimised is no new showing.
    if (!event->spontaneous()) {
        centre_on_screen();
        activated();
    }
}

void AboutBox::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) {
        stop_ticking();
    }
}

void AboutBox::centre_on_screen() {
    // With a parent, the box centres on the screen of the parent's window, otherwise on its own
    // screen. frameGeometry includes the title bar, so the whole window is centred.
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : this;
    const QRect area = owner->screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

void AboutBox::activated() {
    // Seeds from the clock, cut to the generator's 32-bit type, so each showing starts a different
    // sequence of quotations.
    random_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));

    Quote_Change_Timer.start();
    Free_Resources_Timer.start();
    Quorl_Logo_GIFImage->start_animation();
    // Called directly so a quotation and a figure appear at once, not only after the first 10 s
    // and 0.5 s intervals.
    show_next_quotation();
    show_free_resources();

    Email_Button->setToolTip(to_qstring(kEmailHint));
    WEB_Button->setToolTip(to_qstring(kWebHint));
    // The buttons stay only as holders of the addresses and hints; the link labels take their
    // place, row and text.
    Email_Button->hide();
    WEB_Button->hide();
    Email_Address_Label->setToolTip(Email_Button->toolTip());
    WEB_Address_Label->setToolTip(WEB_Button->toolTip());
    Email_Address_Label->move(Email_Address_Label->x(), Email_Button->y());
    WEB_Address_Label->move(WEB_Address_Label->x(), WEB_Button->y());
    Email_Address_Label->setText(Email_Button->text());
    Email_Address_Label->adjustSize();
    WEB_Address_Label->setText(WEB_Button->text());
    WEB_Address_Label->adjustSize();

    for (QWidget* pointing : std::initializer_list<QWidget*>{
             Email_Address_Label, WEB_Address_Label, Origin_Badge_Label, Origin_Badge_Logo,
             Quorl_Logo_GIFImage, Quorl_Logo_Banner_Image, Bevel3, Bevel1, Donation_Label,
             Donation_Image}) {
        pointing->setCursor(Qt::PointingHandCursor);
    }
    // The frames lie beneath the pictures they surround.
    Bevel3->lower();
    Bevel1->lower();
    // Focus on OK, so Enter and Space act on it.
    OKButton->setFocus();
}

void AboutBox::stop_ticking() {
    Quote_Change_Timer.stop();
    Free_Resources_Timer.stop();
    Quorl_Logo_GIFImage->stop_animation();
}

void AboutBox::close_box() {
    // Stopping first leaves nothing ticking on a box that is only hidden, not destroyed.
    stop_ticking();
    accept();
}

void AboutBox::reject() {
    close_box();
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    if (handle_key(event->key())) {
        event->accept();
        return;
    }
    // Keys other than Escape keep QDialog's handling, such as Enter pressing the default button.
    QDialog::keyPressEvent(event);
}

bool AboutBox::handle_key(int key) {
    if (key != Qt::Key_Escape) {
        return false;
    }
    close_box();
    return true;
}

void AboutBox::send_email() {
    // Reads the address from the hidden button, where fill_texts put it.
    Shell_Open(context_.launcher,
               email_target(to_utf8(Email_Button->text()), context_.executable_file_name));
}

void AboutBox::open_web_page() {
    Shell_Open(context_.launcher, to_utf8(WEB_Button->text()));
}

void AboutBox::open_donation_page() {
    Shell_Open(context_.launcher, to_utf8(Donation_WEB_Address_Label));
}

void AboutBox::show_next_quotation() {
    const auto index =
        random_quotation_index(static_cast<std::size_t>(Quotes_From_Quorl_ListBox.size()), random_);
    // When no index comes back, the label keeps its current quotation.
    if (index) {
        Quote_From_Quorl_Label->setText(
            Quotes_From_Quorl_ListBox.at(static_cast<qsizetype>(*index)));
    }
}

void AboutBox::show_free_resources() {
    Free_Resources_Label->setText(to_qstring(Free_Memory_Percent_Text(context_.system_info)));
    // Resized each time, because the percentage text can change length.
    Free_Resources_Label->adjustSize();
}

}  // namespace zd

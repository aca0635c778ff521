/*
 * Builds the About dialog's widgets at fixed pixel positions inside two group boxes, fills the
 * quotation list, sets the timer intervals and wires every click and timer to the AboutBox
 * handlers. Nothing ticks yet: the timers and the logo animation start when the box is shown. At
 * that point the e-mail and web buttons built here are hidden, and their texts are copied into the
 * link labels placed over them.
 */
#include "gui/about_box.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/about_texts.h"
#include "gui/about_drawings.h"
#include "gui/link_label.h"
#include "gui/picture_box.h"
#include "gui/qt_text.h"

namespace zd {
namespace {

// The dialog's fixed size. The main group box ends exactly at its foot, since 70 plus 341 is 411.
constexpr int kClientWidth = 622;
constexpr int kClientHeight = 411;

// A size in pixels rather than points keeps the text fitting the fixed pixel layout whatever the
// screen's logical DPI.
QFont pixel_font(const QString& family, int pixel_size, bool bold) {
    QFont font(family);
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    return font;
}

// Sets the objectName that matches the member the widget is stored in, and returns the widget so
// creating and naming fit in one expression.
template <typename Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* label_at(QWidget* parent, const char* name, QRect geometry) {
    auto* label = named(new QLabel(parent), name);
    label->setGeometry(geometry);
    return label;
}

// The link takes the parent's font family at its own pixel size and weight; for children of
// Main_GroupBox that family is Times New Roman. It is only moved here, not sized, so its size is
// set later from its text.
ClickableLabel* link_at(QWidget* parent, const char* name, QPoint position, int pixel_size,
                        bool bold) {
    auto* label = named(new ClickableLabel(parent), name);
    label->setFont(pixel_font(parent->font().family(), pixel_size, bold));
    set_link_look(*label);
    label->move(position);
    return label;
}

// A raised box frame drawn around a picture; activated lowers it beneath the pictures.
QFrame* bevel_at(QWidget* parent, const char* name, QRect geometry) {
    auto* bevel = named(new QFrame(parent), name);
    bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
    bevel->setGeometry(geometry);
    return bevel;
}

void make_bold(QLabel& label) {
    QFont font = label.font();
    font.setBold(true);
    label.setFont(font);
}

}  // namespace

// CustomizeWindowHint with only WindowTitleHint asks for a title bar without the other title-bar
// buttons.
AboutBox::AboutBox(QWidget* parent, AboutBoxContext context)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(std::move(context)) {
    setObjectName(QStringLiteral("AboutBox"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(QFont(QStringLiteral("System")));

    // The banner's box reaches above the client area, so only its sides and foot show.
    Banner_GroupBox = named(new QGroupBox(this), "Banner_GroupBox");
    Banner_GroupBox->setGeometry(3, -7, 615, 77);
    Main_GroupBox = named(new QGroupBox(this), "Main_GroupBox");
    Main_GroupBox->setGeometry(3, 70, 615, 341);
    Main_GroupBox->setFont(pixel_font(QStringLiteral("Times New Roman"), 15, false));

    // Only the intervals are set here; the timers start in activated and stop in stop_ticking.
    Quote_Change_Timer.setInterval(kQuoteChangeIntervalMs);
    Free_Resources_Timer.setInterval(kFreeResourcesIntervalMs);
    for (const std::string_view quotation : kQuotations) {
        Quotes_From_Quorl_ListBox.append(to_qstring(quotation));
    }

    // The builders run before connect_handlers, which needs every widget it connects to already
    // exist.
    build_banner();
    build_logo_and_quote();
    build_product_lines();
    build_donation();
    build_links();
    build_footer();
    connect_handlers();
}

AboutBox::~AboutBox() = default;

void AboutBox::build_banner() {
    Quorl_Logo_Banner_Image = named(new PictureBox(Banner_GroupBox, kBannerDesignSize, draw_banner),
                                    "Quorl_Logo_Banner_Image");
    Quorl_Logo_Banner_Image->setGeometry(2, 8, 611, 67);
}

void AboutBox::build_logo_and_quote() {
    Bevel1 = bevel_at(Main_GroupBox, "Bevel1", QRect(5, 14, 184, 167));
    // The logo picture gets a frame count and interval so it can animate; activated starts the
    // animation.
    Quorl_Logo_GIFImage = named(new PictureBox(Main_GroupBox, kLogoDesignSize, draw_logo,
                                               kLogoFrameCount, kLogoFrameIntervalMs),
                                "Quorl_Logo_GIFImage");
    Quorl_Logo_GIFImage->setGeometry(12, 16, 173, 165);

    Quote_From_Quorl_Label =
        label_at(Main_GroupBox, "Quote_From_Quorl_Label", QRect(8, 184, 181, 119));
    Quote_From_Quorl_Label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Word wrap breaks a long quotation over several lines within the fixed 181 by 119 area.
    Quote_From_Quorl_Label->setWordWrap(true);
}

void AboutBox::build_product_lines() {
    Product_Name_Label = label_at(Main_GroupBox, "Product_Name_Label", QRect(205, 15, 400, 18));
    make_bold(*Product_Name_Label);
    Author_and_Date_Label =
        label_at(Main_GroupBox, "Author_and_Date_Label", QRect(205, 44, 400, 18));
    make_bold(*Author_and_Date_Label);
    Developed_Using_Label =
        label_at(Main_GroupBox, "Developed_Using_Label", QRect(205, 73, 400, 18));
    Copyright_Label = label_at(Main_GroupBox, "Copyright_Label", QRect(205, 102, 400, 18));
}

void AboutBox::build_donation() {
    // The donation appeal is wrapped and centred in 312 by 63 pixels. The address it opens is kept
    // in Donation_WEB_Address_Label by fill_texts.
    Donation_Label = link_at(Main_GroupBox, "Donation_Label", QPoint(206, 157), 16, false);
    Donation_Label->resize(312, 63);
    Donation_Label->setAlignment(Qt::AlignCenter);
    Donation_Label->setWordWrap(true);
    Donation_Label->setText(to_qstring(kDonationAppeal));

    Donation_Image =
        named(new PictureBox(Main_GroupBox, kDonationDesignSize, draw_donation), "Donation_Image");
    Donation_Image->setGeometry(QRect(QPoint(532, 166), kDonationDesignSize.toSize()));
}

void AboutBox::build_links() {
    Comments_Label = label_at(Main_GroupBox, "Comments_Label", QRect(205, 230, 225, 18));
    Comments_Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    WEB_Page_Label = label_at(Main_GroupBox, "WEB_Page_Label", QRect(205, 259, 225, 18));
    WEB_Page_Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The buttons only hold the addresses; the links show them in their place.
    Email_Button = named(new QPushButton(Main_GroupBox), "Email_Button");
    Email_Button->setGeometry(446, 228, 160, 25);
    WEB_Button = named(new QPushButton(Main_GroupBox), "WEB_Button");
    WEB_Button->setGeometry(447, 257, 160, 25);
    // Neither holder takes focus or becomes default when focused, so Enter still reaches OKButton.
    for (QPushButton* holder : {Email_Button, WEB_Button}) {
        holder->setFocusPolicy(Qt::NoFocus);
        holder->setAutoDefault(false);
    }

    // Placed near the buttons; activated moves each one to its button's y and sizes it to the
    // address text.
    Email_Address_Label = link_at(Main_GroupBox, "Email_Address_Label", QPoint(446, 230), 16, true);
    WEB_Address_Label = link_at(Main_GroupBox, "WEB_Address_Label", QPoint(447, 259), 16, true);
}

void AboutBox::build_footer() {
    Label3 = label_at(Main_GroupBox, "Label3", QRect(23, 308, 150, 18));
    Label3->setText(to_qstring(kFreeResourcesCaption));
    // adjustSize fits the label to its text, so the 150-pixel width is only a starting size.
    Label3->adjustSize();
    Free_Resources_Label = label_at(Main_GroupBox, "Free_Resources_Label", QRect(179, 308, 60, 18));
    // A placeholder until show_free_resources replaces it, at once on showing and then every
    // kFreeResourcesIntervalMs.
    Free_Resources_Label->setText(QStringLiteral("Free %"));
    Free_Resources_Label->adjustSize();

    OKButton = named(new QPushButton(QStringLiteral("OK"), Main_GroupBox), "OKButton");
    OKButton->setGeometry(257, 288, 100, 48);
    OKButton->setFont(pixel_font(QStringLiteral("Times New Roman"), 19, true));
    OKButton->setIcon(ok_icon());
    // As the default button, it is pressed by Enter.
    OKButton->setDefault(true);

    Bevel3 = bevel_at(Main_GroupBox, "Bevel3", QRect(448, 288, 157, 48));
    Origin_Badge_Logo =
        named(new PictureBox(Main_GroupBox, kOriginBadgeDesignSize, draw_origin_badge),
              "Origin_Badge_Logo");
    Origin_Badge_Logo->setGeometry(452, 292, 149, 41);
    Origin_Badge_Logo->setToolTip(to_qstring(kOriginBadgeHint));

    Origin_Badge_Label = named(new ClickableLabel(Main_GroupBox), "Origin_Badge_Label");
    Origin_Badge_Label->setGeometry(458, 296, 98, 32);
    Origin_Badge_Label->setFont(pixel_font(QStringLiteral("Arial"), 13, false));
    Origin_Badge_Label->setAlignment(Qt::AlignCenter);
    Origin_Badge_Label->setText(to_qstring(kOriginBadgeCaption));
    // The badge caption is drawn in the palette's highlighted-text colour instead of the usual
    // window text colour.
    QPalette badge_palette = Origin_Badge_Label->palette();
    badge_palette.setColor(QPalette::WindowText, badge_palette.color(QPalette::HighlightedText));
    Origin_Badge_Label->setPalette(badge_palette);
}

void AboutBox::connect_handlers() {
    connect(OKButton, &QPushButton::clicked, this, [this] { close_box(); });
    connect(Email_Button, &QPushButton::clicked, this, [this] { send_email(); });
    connect(Email_Address_Label, &ClickableLabel::clicked, this, [this] { send_email(); });
    connect(WEB_Button, &QPushButton::clicked, this, [this] { open_web_page(); });
    // The web address, the badge caption and the three pictures all open the web page.
    for (ClickableLabel* surface : {WEB_Address_Label, Origin_Badge_Label}) {
        connect(surface, &ClickableLabel::clicked, this, [this] { open_web_page(); });
    }
    for (PictureBox* surface : {Quorl_Logo_GIFImage, Quorl_Logo_Banner_Image, Origin_Badge_Logo}) {
        connect(surface, &PictureBox::clicked, this, [this] { open_web_page(); });
    }
    connect(Donation_Label, &ClickableLabel::clicked, this, [this] { open_donation_page(); });
    connect(Donation_Image, &PictureBox::clicked, this, [this] { open_donation_page(); });
    connect(&Quote_Change_Timer, &QTimer::timeout, this, [this] { show_next_quotation(); });
    connect(&Free_Resources_Timer, &QTimer::timeout, this, [this] { show_free_resources(); });
}

}  // namespace zd

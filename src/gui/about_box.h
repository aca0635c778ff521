#pragma once

#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <random>
#include <string>

#include "core/ports.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zd {

class ClickableLabel;
class PictureBox;

// What the About box needs from outside: where its links go and what it reports.
struct AboutBoxContext {
    Launcher& launcher;
    SystemInfo& system_info;
    std::string executable_file_name;  // without its directory, as the e-mail subject names it
};

// The program's modal About window: product texts, a rotating quotation, the free-memory
// figure, pictures and the e-mail, web and donation links.
class AboutBox final : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kQuoteChangeIntervalMs = 10'000;
    static constexpr int kFreeResourcesIntervalMs = 500;

    AboutBox(QWidget* parent, AboutBoxContext context);
    ~AboutBox() override;

    void fill_texts();

    // Handlers.
    void activated();
    void close_box();
    bool handle_key(int key);
    void send_email();
    void open_web_page();
    void open_donation_page();
    void show_next_quotation();
    void show_free_resources();

    // Plain values where the box keeps hidden holders.
    QString Donation_WEB_Address_Label;
    QStringList Quotes_From_Quorl_ListBox;
    QTimer Quote_Change_Timer;
    QTimer Free_Resources_Timer;

    // Widgets, named as their objectName.
    QGroupBox* Banner_GroupBox = nullptr;
    QGroupBox* Main_GroupBox = nullptr;
    PictureBox* Quorl_Logo_Banner_Image = nullptr;
    QFrame* Bevel1 = nullptr;
    PictureBox* Quorl_Logo_GIFImage = nullptr;
    QLabel* Quote_From_Quorl_Label = nullptr;
    QLabel* Product_Name_Label = nullptr;
    QLabel* Author_and_Date_Label = nullptr;
    QLabel* Developed_Using_Label = nullptr;
    QLabel* Copyright_Label = nullptr;
    ClickableLabel* Donation_Label = nullptr;
    PictureBox* Donation_Image = nullptr;
    QLabel* Comments_Label = nullptr;
    QLabel* WEB_Page_Label = nullptr;
    QPushButton* Email_Button = nullptr;
    QPushButton* WEB_Button = nullptr;
    ClickableLabel* Email_Address_Label = nullptr;
    ClickableLabel* WEB_Address_Label = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Free_Resources_Label = nullptr;
    QPushButton* OKButton = nullptr;
    QFrame* Bevel3 = nullptr;
    PictureBox* Origin_Badge_Logo = nullptr;
    ClickableLabel* Origin_Badge_Label = nullptr;

  public slots:
    // Every way out of the box, Escape and the window system's close included, is OK.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void build_banner();
    void build_logo_and_quote();
    void build_product_lines();
    void build_donation();
    void build_links();
    void build_footer();
    void connect_handlers();
    void centre_on_screen();
    void stop_ticking();

    AboutBoxContext context_;
    std::mt19937 random_;
};

}  // namespace zd

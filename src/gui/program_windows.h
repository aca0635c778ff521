#pragma once

class QWidget;

namespace zd {

struct MainWindowContext;
class AboutBox;
class DontShowAgainDialog;
class ItemSelectDialog;
class ButtonSetupDialog;
class HistoryDialog;

// The windows the program opens over the main window: the About box, the don't-show-again
// dialog, the item-select dialog, the set-up dialog and the history of changes. Each is built the
// first time it is asked for, not at start (most runs open none of them, and building them would
// hold back the main window), and kept for the rest of the run as a child of the main window, so it
// goes when the main window goes.
class ProgramWindows {
  public:
    ProgramWindows(QWidget& main_window, const MainWindowContext& context)
        : main_window_(main_window), context_(context) {}

    // Filled with the product's texts as it is built.
    AboutBox& about_box();
    DontShowAgainDialog& dont_show_again();
    ItemSelectDialog& item_select();
    ButtonSetupDialog& button_setup();
    HistoryDialog& history();

  private:
    QWidget& main_window_;
    const MainWindowContext& context_;
    AboutBox* about_box_ = nullptr;
    DontShowAgainDialog* dont_show_again_ = nullptr;
    ItemSelectDialog* item_select_ = nullptr;
    ButtonSetupDialog* button_setup_ = nullptr;
    HistoryDialog* history_ = nullptr;
};

}  // namespace zd

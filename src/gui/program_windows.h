#pragma once

#include <memory>

namespace zd {

class TMainForm1;
class TAboutBox;
class TDialog_Dont_Show_Again_Form;
class TDialog_Item_Select_Form;
class TButton_Setup_Form;

// The windows the program creates at start after the main window, in this order, kept for the
// whole run. Each is a child of the main window, so it goes when the main window goes.
struct ProgramWindows {
    TAboutBox* about_box = nullptr;
    TDialog_Dont_Show_Again_Form* dont_show_again = nullptr;
    TDialog_Item_Select_Form* item_select = nullptr;
    TButton_Setup_Form* button_setup = nullptr;
};

// Creates the About box, the don't-show-again dialog, the item-select dialog and the set-up
// dialog, in that order, and hands them to the main window.
void create_program_windows(TMainForm1& main_form);

}  // namespace zd

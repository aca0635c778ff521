#include <QPushButton>

#include "core/slot_on_screen.h"
#include "gui/find_snippet_form.h"
#include "gui/main_form.h"
#include "gui/modal_ui.h"
#include "gui/snippet_search.h"

namespace zd {

void TMainForm1::Find_Snippet_OptionClick() {
    if (snippet_search_ == nullptr) {
        snippet_search_ = new SnippetSearch(context_.data_directory, this);
        find_snippet_form_ = new TFind_Snippet_Form(*snippet_search_, this);
    }
    snippet_search_->refresh();
    find_snippet_form_->prepare();
    context_.modal_ui.exec(*find_snippet_form_);

    const int slot = find_snippet_form_->chosen_slot();
    switch (find_snippet_form_->choice()) {
        case FindChoice::Copy:
            // The press's own path, so a copy from here behaves as a left press does.
            Button_Click_Handler_ButtonClick(show_slot(slot));
            break;
        case FindChoice::Show:
            show_slot(slot);
            break;
        case FindChoice::None:
            break;
    }
}

QPushButton* TMainForm1::show_slot(int slot) {
    const int first_visible =
        first_visible_group_showing(slot, Button_Group_SpinEdit.value(), column_count());
    if (first_visible != Button_Group_SpinEdit.value()) {
        // As a paging command does: a typed group name is kept under the group it was typed for.
        Save_Group_Name_If_Changed();
        Button_Group_SpinEdit.set_value(first_visible);
        Refresh_Button_Grid();
    }
    QPushButton* button = grid_button(grid_index_of_slot(slot, Button_Group_SpinEdit.value()));
    button->setFocus(Qt::OtherFocusReason);
    return button;
}

void TMainForm1::note_slots_written(std::initializer_list<int> written) {
    if (snippet_search_ != nullptr) {
        snippet_search_->slots_written(written);
    }
}

}  // namespace zd

#include <QListWidget>
#include <QPushButton>
#include <optional>

#include "core/group_jump.h"
#include "core/ini_file.h"
#include "gui/button_grid_view.h"
#include "gui/find_snippet_dialog.h"
#include "gui/item_select_dialog.h"
#include "gui/main_window.h"
#include "gui/modal_ui.h"
#include "gui/qt_text.h"
#include "gui/snippet_search.h"

namespace zd {

// `settings`, when given, is the settings file as the start read it once for all its steps.
void MainWindow::refresh_grid(const IniFile* settings) {
    std::optional<IniFile> opened;
    grid_->show_page(model_.show(
        settings != nullptr ? *settings : opened.emplace(IniFile::open(model_.settings_file()))));
}

void MainWindow::set_view(GridView view, const IniFile* settings) {
    model_.set_view(view);
    commands_->check_choice(view);
    const QRect last_column = grid_->button(button_count(view))->geometry();
    const QRect first_button = grid_->button(1)->geometry();
    sizing_.fit_client_width(last_column.left() + first_button.left() + first_button.width());
    refresh_grid(settings);
}

void MainWindow::page(PagingCommand command) {
    commit_group_name();
    model_.page(command);
    refresh_grid();
}

void MainWindow::commit_group_name() {
    model_.commit_group_name(to_utf8(grid_->typed_group_name()));
}

// A typed group name is not stored first: a jump replaces it with the new group's stored
// name, and a cancelled jump leaves it to the next paging command.
void MainWindow::jump_to_group() {
    ItemSelectDialog& dialog = windows_.item_select();
    dialog.setWindowTitle(QString::fromLatin1(kJumpDialogTitle));
    dialog.Item_ListBox->clear();
    for (const std::string& line : group_jump_list(IniFile::open(model_.settings_file()))) {
        dialog.Item_ListBox->addItem(to_qstring(line));
    }
    context_.modal_ui.exec(dialog);

    const auto first_visible = first_visible_group_after_jump(dialog.Selected_Item_SpinEdit.value(),
                                                              model_.column_count());
    if (!first_visible) {
        return;
    }
    model_.set_first_group(*first_visible);
    refresh_grid();
}

int MainWindow::show_slot(int slot) {
    const int first_visible = model_.first_group_showing(slot);
    if (first_visible != model_.first_group()) {
        // As a paging command does: a typed group name is kept under the group it was typed for.
        commit_group_name();
        model_.set_first_group(first_visible);
        refresh_grid();
    }
    const int index = model_.index_of(slot);
    grid_->button(index)->setFocus(Qt::OtherFocusReason);
    return index;
}

void MainWindow::find_snippet() {
    if (snippet_search_ == nullptr) {
        snippet_search_ = new SnippetSearch(context_.data_directory, this);
        find_form_ = new FindSnippetDialog(*snippet_search_, this);
    }
    snippet_search_->refresh();
    find_form_->prepare();
    context_.modal_ui.exec(*find_form_);

    const int slot = find_form_->chosen_slot();
    switch (find_form_->choice()) {
        case FindChoice::Copy:
            // The press's own path, so a copy from here behaves as a left press does.
            copy_slot(show_slot(slot));
            break;
        case FindChoice::Show:
            show_slot(slot);
            break;
        case FindChoice::None:
            break;
    }
}

}  // namespace zd

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

#include "core/app_error.h"
#include "core/button_setup.h"
#include "gui/button_grid_view.h"
#include "gui/button_setup_dialog.h"
#include "gui/clipboard_adapter.h"
#include "gui/desktop_integration.h"
#include "gui/main_window.h"
#include "gui/modal_ui.h"
#include "gui/qt_text.h"
#include "gui/secret_copy_keeper.h"
#include "gui/snippet_search.h"

namespace zd {
namespace {

// Once the set-up path ends, however it ends, the hidden dialog lets go of a text too large
// to edit: only an ordinary text stays in it between uses.
class TextTooLargeToEditRelease {
  public:
    explicit TextTooLargeToEditRelease(ButtonSetupDialog& setup) : setup_(setup) {}
    ~TextTooLargeToEditRelease() { setup_.release_text_too_large_to_edit(); }
    TextTooLargeToEditRelease(const TextTooLargeToEditRelease&) = delete;
    TextTooLargeToEditRelease& operator=(const TextTooLargeToEditRelease&) = delete;
    TextTooLargeToEditRelease(TextTooLargeToEditRelease&&) = delete;
    TextTooLargeToEditRelease& operator=(TextTooLargeToEditRelease&&) = delete;

  private:
    ButtonSetupDialog& setup_;
};

}  // namespace

void MainWindow::copy_slot(int index) {
    if (!PaletteModel::is_defined(to_utf8(grid_->caption(index)))) {
        set_up_slot(index);
        return;
    }
    grid_->button(index)->setFocus();
    const int slot = model_.slot_at(index);
    const std::filesystem::path file = model_.definition_file(slot);
    const bool secret = model_.is_secret(slot);
    // The text goes to the clipboard straight from the file; the set-up dialog's text box
    // is not needed as a go-between. Should the memory run out, the clipboard keeps what it
    // held.
    bool copied = false;
    with_memory_for("copy this button's text", [&] {
        const std::string text = read_definition(file);
        if (!text.empty()) {
            const QMimeData* written =
                write_clipboard_text(text, secret ? CopyKind::Secret : CopyKind::Ordinary);
            if (secret) {
                secret_copies_->copied(written);
            }
            copied = true;
        }
    });
    desktop_->after_copy(copied && commands_->checked(Command::PasteAfterPress),
                         commands_->checked(Command::AutoMinimise));
}

void MainWindow::set_up_slot(int index) {
    // Find's copy of an empty slot comes here in erase mode too.
    if (commands_->checked(Command::EraseMode)) {
        erase_slot(index);
        return;
    }
    ButtonSetupDialog& setup = windows_.button_setup();
    setup.Button_Label_Edit->clear();
    setup.Button_Lines_Memo->clear();
    grid_->button(index)->setFocus();
    setup.Button_Label_Edit->setText(grid_->caption(index));
    const TextTooLargeToEditRelease release(setup);
    const int slot = model_.slot_at(index);
    setup.set_secret(model_.is_secret(slot));
    const std::filesystem::path file = model_.definition_file(slot);
    SetupText opening = with_memory_for("show this button's text",
                                        [&file] { return read_definition_for_setup(file); });
    if (opening.error) {
        show_error(*opening.error);
    }
    setup.set_text(std::move(opening.text));
    // A failed store shows its error and then the dialog again, still holding what the user
    // typed, to try again or to cancel: the typed text is never dropped unnoticed.
    bool kept = false;
    while (context_.modal_ui.exec(setup) == QDialog::Accepted) {
        try {
            bool go_ahead = true;
            with_memory_for("save this button's text", [&] {
                // Kept once, before the first store: a store that failed changed nothing.
                go_ahead = kept || keep_before_change(ChangeKind::SetUp, {slot});
                kept = go_ahead;
                if (go_ahead) {
                    store_definition(index, setup.typed_name(), setup.text(), setup.secret());
                }
            });
            if (go_ahead) {
                return;
            }
        } catch (const AppError& error) {
            show_error(error.what());
        }
    }
}

void MainWindow::erase_slot(int index) {
    grid_->button(index)->setFocus();
    const int slot = model_.slot_at(index);
    // Erasing an empty slot loses nothing worth keeping.
    std::error_code error;
    const bool holds_something = PaletteModel::is_defined(to_utf8(grid_->caption(index))) ||
                                 std::filesystem::exists(model_.definition_file(slot), error);
    if (holds_something && !keep_before_change(ChangeKind::Erase, {slot})) {
        return;
    }
    store_definition(index, {}, {}, false);
}

void MainWindow::store_definition(int index, const std::string& typed_name, const std::string& text,
                                  bool secret) {
    const int slot = model_.slot_at(index);
    // The caption changes last, so a failed write leaves the button showing what is stored.
    grid_->set_caption(index, to_qstring(model_.store_definition(slot, typed_name, text, secret)));
    note_slots_written({slot});
}

void MainWindow::exchange_slots(int source_index, int target_index) {
    const int source = model_.slot_at(source_index);
    const int target = model_.slot_at(target_index);
    if (source != target && !keep_before_change(ChangeKind::Exchange, {source, target})) {
        return;
    }
    const ExchangedCaptions captions = model_.exchange(context_.file_system, source, target);
    note_slots_written({source, target});
    // The buttons show what the settings file now holds, whatever they showed before.
    grid_->set_caption(target_index, to_qstring(captions.target));
    grid_->set_caption(source_index, to_qstring(captions.source));
}

void MainWindow::note_slots_written(std::initializer_list<int> written) {
    if (snippet_search_ != nullptr) {
        snippet_search_->slots_written(written);
    }
}

}  // namespace zd

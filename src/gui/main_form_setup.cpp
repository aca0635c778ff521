#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

#include "core/app_error.h"
#include "core/button_setup.h"
#include "core/button_store.h"
#include "core/ini_file.h"
#include "core/settings_keys.h"
#include "gui/button_setup_form.h"
#include "gui/main_form.h"
#include "gui/modal_ui.h"
#include "gui/qt_text.h"

namespace zd {
namespace {

// Once the set-up path ends, however it ends, the hidden dialog lets go of a text too large
// to edit: only an ordinary text stays in it between uses.
class TextTooLargeToEditRelease {
  public:
    explicit TextTooLargeToEditRelease(TButton_Setup_Form& setup) : setup_(setup) {}
    ~TextTooLargeToEditRelease() { setup_.release_text_too_large_to_edit(); }
    TextTooLargeToEditRelease(const TextTooLargeToEditRelease&) = delete;
    TextTooLargeToEditRelease& operator=(const TextTooLargeToEditRelease&) = delete;
    TextTooLargeToEditRelease(TextTooLargeToEditRelease&&) = delete;
    TextTooLargeToEditRelease& operator=(TextTooLargeToEditRelease&&) = delete;

  private:
    TButton_Setup_Form& setup_;
};

}  // namespace

void TMainForm1::Setup_Button_Click_Handler_ButtonClick(QPushButton* sender) {
    const ButtonPlace place = place_of(*sender);
    TButton_Setup_Form& setup = windows_.button_setup();
    setup.Button_Label_Edit->clear();
    setup.Button_Lines_Memo->clear();
    sender->setFocus();

    if (Erase_Button_Mode_Option->isChecked()) {
        store_definition(sender, {}, {});
        return;
    }
    setup.Button_Label_Edit->setText(caption_of(place.index));
    const TextTooLargeToEditRelease release(setup);
    SetupText opening = with_memory_for("show this button's text",
                                        [&place] { return read_definition_for_setup(place.file); });
    if (opening.error) {
        show_error(*opening.error);
    }
    setup.set_text(std::move(opening.text));
    // A failed store shows its error and then the dialog again, still holding what the user
    // typed, to try again or to cancel: the typed text is never dropped unnoticed.
    while (context_.modal_ui.exec(setup) == QDialog::Accepted) {
        try {
            with_memory_for("save this button's text",
                            [&] { store_definition(sender, setup.typed_name(), setup.text()); });
            return;
        } catch (const AppError& error) {
            show_error(error.what());
        }
    }
}

void TMainForm1::store_definition(QPushButton* sender, const std::string& typed_name,
                                  const std::string& text) {
    const ButtonPlace place = place_of(*sender);
    write_definition(place.file, text);
    // The typed name is stored, not the caption: a text without a name keeps an empty key.
    IniFile settings = IniFile::open(settings_path());
    settings.write_string(settings::kSection, caption_key(place.slot), typed_name);
    settings.save();
    // The caption changes last, so a failed write leaves the button showing what is stored.
    set_caption(place.index, to_qstring(caption_after_setup(typed_name, text)));
    note_slots_written({place.slot});
}

}  // namespace zd

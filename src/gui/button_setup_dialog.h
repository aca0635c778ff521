#pragma once

#include <QDialog>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMimeData;
class QPlainTextEdit;
class QPushButton;

namespace zd {

class ModalUi;
class Prompter;

// The set-up dialog of one button slot: its caption and its text, with tools to erase them,
// load the text from a file and paste it from the clipboard. One instance is reused for
// every slot; nothing here stores anything, the caller stores what OK confirms.
class ButtonSetupDialog final : public QDialog {
    Q_OBJECT

  public:
    static constexpr const char* kOpenDialogTitle = "Select Text File to load into Palettra :";
    static constexpr const char* kOpenDialogFilters = "Text Files (*.txt);;All Files (*)";
    static constexpr const char* kNoClipboardText = "There is currently no text in the Clipboard !";

    ButtonSetupDialog(QWidget* parent, Prompter& prompter, ModalUi& modal_ui);

    // The text box's text as the program holds text: UTF-8 with CR LF line breaks; valid until
    // the box changes or text() is asked again. A text too large to edit is held whole beside
    // the box, which shows its beginning, read-only, until the text is replaced or emptied.
    const std::string& text() const;
    void set_text(std::string text);
    std::string typed_name() const;
    // Whether the button's copies are to be kept out of clipboard histories.
    bool secret() const;
    void set_secret(bool secret);
    bool holds_text_too_large_to_edit() const;
    // Empties the text box if it shows a text too large to edit, so that the hidden dialog
    // does not keep such a text between uses.
    void release_text_too_large_to_edit();

    void activated();
    void clear_name_and_text();
    void load_from_file();
    void paste_from_clipboard();
    void replace_with_clipboard();
    // Replaces the text box's text with the file's. The text box keeps its text when the
    // file cannot be read.
    void load_lines_from_file(const std::filesystem::path& file);

    QFrame* Bevel1 = nullptr;
    QLabel* Button_Label_Label = nullptr;
    QLineEdit* Button_Label_Edit = nullptr;
    QLabel* Button_Text_Label = nullptr;
    QPlainTextEdit* Button_Lines_Memo = nullptr;
    // Says, only while the box shows a text too large to edit, that the text is kept whole.
    QLabel* Large_Text_Label = nullptr;
    QPushButton* Reset_Erase_BitBtn = nullptr;
    QPushButton* Load_From_File_BitBtn = nullptr;
    QPushButton* Copy_From_Clipboard_BitBtn = nullptr;
    QPushButton* Erase_Copy_From_Clipboard_BitBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QCheckBox* Keep_Secret_CheckBox = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void build_controls();
    void connect_handlers();
    void paste_clipboard_text(bool replace_all);
    void show_text_too_large_to_edit(std::string text);
    void leave_text_too_large_to_edit();
    // A paste by key or a drop on the text box: true when it made a text too large to edit,
    // kept whole, or failed; false to let the box insert it as usual.
    bool take_paste_too_large_to_edit(const QMimeData& source);
    bool paste_is_too_large_to_edit(std::size_t pasted_size) const;
    // The text box's text with `pasted` in place of its selection, as the program holds text.
    std::string text_with_paste(std::string_view pasted) const;
    // Runs a tool; an AppError it raises is shown in the application error box.
    template <typename Tool>
    void guarded(Tool&& tool);

    Prompter& prompter_;
    ModalUi& modal_ui_;
    std::optional<std::string> text_too_large_to_edit_;
    // The box's text as text() last gave it: no copy of a text too large to edit is needed.
    mutable std::string edited_text_;
};

}  // namespace zd

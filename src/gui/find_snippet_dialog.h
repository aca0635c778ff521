#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace zd {

class SnippetSearch;

// What the user chose in the find dialog.
enum class FindChoice { None, Copy, Show };

// A search field and a live list of the slots whose caption or text holds every typed word.
// Enter, a double-click or Copy chooses the current slot for copying; Show chooses it for
// showing in the grid. The caller runs the dialog modally and then reads choice() and
// chosen_slot().
class FindSnippetDialog final : public QDialog {
    Q_OBJECT

  public:
    FindSnippetDialog(SnippetSearch& search, QWidget* parent);

    // Each run starts from the last query, selected so typing replaces it.
    void prepare();
    FindChoice choice() const { return choice_; }
    int chosen_slot() const { return chosen_slot_; }
    // The slot of each row, top to bottom.
    QList<int> listed_slots() const;

    QLineEdit* Find_Snippet_Edit = nullptr;
    QTreeWidget* Find_Snippet_List = nullptr;
    QLabel* Find_Snippet_Status_Label = nullptr;
    QPushButton* Find_Snippet_Copy_Button = nullptr;
    QPushButton* Find_Snippet_Show_Button = nullptr;
    QPushButton* Find_Snippet_Close_Button = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void update_results();
    void update_status();
    void choose(FindChoice choice);

    SnippetSearch& search_;
    FindChoice choice_ = FindChoice::None;
    int chosen_slot_ = 0;
    bool select_last_query_ = false;
};

}  // namespace zd

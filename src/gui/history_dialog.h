#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "core/change_history.h"

class QPushButton;
class QTreeWidget;

namespace zd {

// The changes the history keeps, newest first: when, which group and caption, the text's first
// line (none for a secret button) and what was done. Restore, or a double-click, chooses the
// current row; the caller runs the dialog modally and then puts the chosen entry back.
class HistoryDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit HistoryDialog(QWidget* parent);

    void show_entries(const std::vector<EntrySummary>& entries);
    // The entry of the current row once Restore closed the dialog.
    std::optional<EntryId> chosen() const;

    QTreeWidget* History_List = nullptr;
    QPushButton* History_Restore_Button = nullptr;
    QPushButton* History_Close_Button = nullptr;

  private:
    void restore_current();
};

}  // namespace zd

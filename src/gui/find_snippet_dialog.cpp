/*
 * Shows a search field over a three-column list of the snippets in SnippetSearch's index that
 * match the typed words. The dialog closes with a Copy or Show choice for the current row's slot.
 * update_results rebuilds the list on every edit and on every progress or refresh signal from the
 * search, and it keeps the current row on the same slot while that slot is still listed. prepare
 * resets the outcome before a run, and choose records the choice and the slot before it accepts.
 * An event filter on the field keeps the last query selected after a show and passes the keys that
 * move through the list on to the list.
 */
#include "gui/find_snippet_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/snippet_index.h"
#include "gui/qt_text.h"
#include "gui/snippet_search.h"

namespace zd {
namespace {

// Each row carries its snippet slot as user data on GroupColumn, and every lookup reads it back
// from there.
enum Column { GroupColumn, CaptionColumn, FirstLineColumn };

// autoDefault is off, so moving the focus over the buttons never changes which one Enter presses.
// The Copy button is made the default explicitly, so Enter in the field copies.
QPushButton* make_button(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

FindSnippetDialog::FindSnippetDialog(SnippetSearch& search, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      search_(search) {
    setObjectName(QStringLiteral("Find_Snippet_Form"));
    setWindowTitle(QStringLiteral("Find Snippet"));
    resize(640, 400);

    Find_Snippet_Edit = new QLineEdit(this);
    Find_Snippet_Edit->setObjectName(QStringLiteral("Find_Snippet_Edit"));
    Find_Snippet_Edit->setPlaceholderText(QStringLiteral("Words of a caption or a text"));
    Find_Snippet_Edit->setClearButtonEnabled(true);

    Find_Snippet_List = new QTreeWidget(this);
    Find_Snippet_List->setObjectName(QStringLiteral("Find_Snippet_List"));
    Find_Snippet_List->setHeaderLabels(
        {QStringLiteral("Group"), QStringLiteral("Caption"), QStringLiteral("First line")});
    Find_Snippet_List->setRootIsDecorated(false);
    Find_Snippet_List->setUniformRowHeights(true);
    Find_Snippet_List->setAllColumnsShowFocus(true);
    Find_Snippet_List->setSelectionMode(QAbstractItemView::SingleSelection);
    Find_Snippet_List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Find_Snippet_List->header()->setStretchLastSection(true);
    Find_Snippet_List->setColumnWidth(GroupColumn, 130);
    Find_Snippet_List->setColumnWidth(CaptionColumn, 170);

    Find_Snippet_Status_Label = new QLabel(this);
    Find_Snippet_Status_Label->setObjectName(QStringLiteral("Find_Snippet_Status_Label"));
    Find_Snippet_Status_Label->setTextFormat(Qt::PlainText);

    Find_Snippet_Copy_Button = make_button(this, "Find_Snippet_Copy_Button", "&Copy");
    Find_Snippet_Copy_Button->setToolTip(QStringLiteral("Copy the snippet, as a left press does"));
    Find_Snippet_Copy_Button->setDefault(true);
    Find_Snippet_Show_Button = make_button(this, "Find_Snippet_Show_Button", "&Show");
    Find_Snippet_Show_Button->setToolTip(QStringLiteral("Show the snippet's button in the grid"));
    Find_Snippet_Close_Button = make_button(this, "Find_Snippet_Close_Button", "Close");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Find_Snippet_Status_Label, 1);
    buttons->addWidget(Find_Snippet_Copy_Button);
    buttons->addWidget(Find_Snippet_Show_Button);
    buttons->addWidget(Find_Snippet_Close_Button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Find_Snippet_Edit);
    layout->addWidget(Find_Snippet_List, 1);
    layout->addLayout(buttons);

    // Each edit rebuilds the whole list from the index.
    connect(Find_Snippet_Edit, &QLineEdit::textChanged, this, [this] { update_results(); });
    connect(Find_Snippet_List, &QTreeWidget::itemDoubleClicked, this,
            [this] { choose(FindChoice::Copy); });
    connect(Find_Snippet_Copy_Button, &QPushButton::clicked, this,
            [this] { choose(FindChoice::Copy); });
    connect(Find_Snippet_Show_Button, &QPushButton::clicked, this,
            [this] { choose(FindChoice::Show); });
    connect(Find_Snippet_Close_Button, &QPushButton::clicked, this, &QDialog::reject);
    // Progress and refresh signals rebuild the list too, so the results grow as the indexing goes
    // on.
    connect(&search_, &SnippetSearch::progressed, this, [this] { update_results(); });
    connect(&search_, &SnippetSearch::refreshed, this, [this] { update_results(); });
    // The arrow keys move through the list while the typing goes on in the field.
    Find_Snippet_Edit->installEventFilter(this);
}

void FindSnippetDialog::prepare() {
    // A dialog closed with Close or Escape leaves this reset outcome in place, because only choose
    // sets it.
    choice_ = FindChoice::None;
    chosen_slot_ = 0;
    update_results();
}

void FindSnippetDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The flag keeps the previous query selected, so the first key typed replaces it. It is
    // cleared at that first key press.
    select_last_query_ = true;
    Find_Snippet_Edit->selectAll();
    Find_Snippet_Edit->setFocus(Qt::OtherFocusReason);
}

// Gives the slots in the order the rows are shown, read from each row's user data.
QList<int> FindSnippetDialog::listed_slots() const {
    QList<int> listed;
    for (int row = 0; row < Find_Snippet_List->topLevelItemCount(); ++row) {
        listed << Find_Snippet_List->topLevelItem(row)->data(GroupColumn, Qt::UserRole).toInt();
    }
    return listed;
}

void FindSnippetDialog::update_results() {
    const QTreeWidgetItem* current = Find_Snippet_List->currentItem();
    // The slot under the current row is read before the list is cleared, because clear() deletes
    // these items. With no current row the slot is 0.
    const int current_slot =
        current != nullptr ? current->data(GroupColumn, Qt::UserRole).toInt() : 0;
    const SnippetIndex& index = search_.index();
    QList<QTreeWidgetItem*> rows;
    QTreeWidgetItem* keep = nullptr;
    // An empty summary means the slot was erased after the index matched it, so the slot is
    // skipped.
    for (const int slot : index.matches(to_utf8(Find_Snippet_Edit->text()))) {
        const auto summary = index.summary(slot);
        if (!summary) {
            continue;  // erased since the search
        }
        auto* row = new QTreeWidgetItem(QStringList{to_qstring(summary->group_name),
                                                    to_qstring(summary->caption),
                                                    to_qstring(summary->first_line)});
        row->setData(GroupColumn, Qt::UserRole, slot);
        row->setToolTip(CaptionColumn, QStringLiteral("Slot %1").arg(slot));
        if (slot == current_slot) {
            keep = row;
        }
        rows << row;
    }
    Find_Snippet_List->clear();
    Find_Snippet_List->addTopLevelItems(rows);
    // When the previous slot is no longer listed, the first row becomes current. For example, slot
    // 7 is current, typing a word drops it, and the top match is selected instead.
    if (keep == nullptr && !rows.isEmpty()) {
        keep = rows.first();
    }
    Find_Snippet_List->setCurrentItem(keep);
    // With an empty list both buttons are disabled. choose also returns early when there is no
    // current row.
    Find_Snippet_Copy_Button->setEnabled(keep != nullptr);
    Find_Snippet_Show_Button->setEnabled(keep != nullptr);
    update_status();
}

void FindSnippetDialog::update_status() {
    const int found = Find_Snippet_List->topLevelItemCount();
    QString status;
    // Indexing takes precedence over the count, so "No snippet" is not claimed while the index is
    // still incomplete.
    if (search_.is_refreshing()) {
        status = QStringLiteral("Indexing ...");
    } else if (found == 0) {
        status = QStringLiteral("No snippet holds every word.");
    } else {
        // For example, 1 gives "1 snippet" and 3 gives "3 snippets".
        status =
            found == 1 ? QStringLiteral("1 snippet") : QStringLiteral("%1 snippets").arg(found);
    }
    Find_Snippet_Status_Label->setText(status);
}

void FindSnippetDialog::choose(FindChoice choice) {
    const QTreeWidgetItem* current = Find_Snippet_List->currentItem();
    // A double-click or a Copy press with no current row leaves the dialog open and the outcome
    // unchanged.
    if (current == nullptr) {
        return;
    }
    choice_ = choice;
    chosen_slot_ = current->data(GroupColumn, Qt::UserRole).toInt();
    accept();
}

bool FindSnippetDialog::eventFilter(QObject* watched, QEvent* event) {
    // The window's activation may take the focus away and back after the dialog is shown,
    // which drops the selection: the last query stays selected until the first key.
    if (watched == Find_Snippet_Edit && event->type() == QEvent::FocusIn && select_last_query_) {
        Find_Snippet_Edit->selectAll();
    }
    if (watched == Find_Snippet_Edit && event->type() == QEvent::KeyPress) {
        select_last_query_ = false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // The list moves its current row in answer to the forwarded key. Returning true
                // keeps the field from handling the key as well.
                QApplication::sendEvent(Find_Snippet_List, event);
                return true;
            // Every other key, including Enter, goes on to the field and the dialog as usual.
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zd

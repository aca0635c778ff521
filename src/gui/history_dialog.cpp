/*
 * Shows the change history in a modal dialog and reports which entry the user picked to restore.
 * show_entries rebuilds the five-column tree from EntrySummary values and hides each entry's id in
 * its Time cell under a user data role. Restore, Enter (Restore is the default button) and a
 * double-click all go through restore_current, which accepts only while a row is current. chosen
 * reads that id back, and only after an accepted run, so Close, Escape and the close box yield
 * nothing.
 */
#include "gui/history_dialog.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/button_store.h"
#include "gui/qt_text.h"

namespace zd {
namespace {

// These positions must follow the order of the header labels set in the constructor; reordering
// one without the other puts text under the wrong heading.
enum Column { TimeColumn, GroupColumn, CaptionColumn, TextColumn, ChangeColumn };

// The entry id rides on the Time cell under this role, so show_entries and chosen must use the
// same column and the same role.
constexpr int kEntryIdRole = Qt::UserRole;

// A kind outside the listed cases leaves the switch and gets an empty name.
QString change_name(ChangeKind kind) {
    switch (kind) {
        case ChangeKind::SetUp:
            return QStringLiteral("Set-up");
        case ChangeKind::Erase:
            return QStringLiteral("Erase");
        case ChangeKind::Exchange:
            return QStringLiteral("Drag exchange");
        case ChangeKind::Migration:
            return QStringLiteral("Old file renamed");
        case ChangeKind::Undo:
            return QStringLiteral("Undo");
        case ChangeKind::Restore:
            return QStringLiteral("Restore");
    }
    return {};
}

// The slots of one entry side by side: an exchange holds two.
QString joined(const std::vector<SnapshotSummary>& snapshots,
               QString (*part)(const SnapshotSummary&)) {
    QStringList parts;
    for (const SnapshotSummary& snapshot : snapshots) {
        parts << part(snapshot);
    }
    // An exchange of two slots with the same group name would read "Work / Work"; after this it
    // reads "Work", while two different names stay "Work / Home". One snapshot gives its part
    // alone, and none gives an empty string.
    parts.removeDuplicates();
    return parts.join(QStringLiteral(" / "));
}

// Auto-default is off so that Enter presses the dialog's default button rather than whichever
// button last had the focus.
QPushButton* make_button(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

HistoryDialog::HistoryDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("History_Form"));
    setWindowTitle(QStringLiteral("History of Changes"));
    resize(720, 400);

    History_List = new QTreeWidget(this);
    History_List->setObjectName(QStringLiteral("History_List"));
    History_List->setHeaderLabels({QStringLiteral("Time"), QStringLiteral("Group"),
                                   QStringLiteral("Caption"), QStringLiteral("Text"),
                                   QStringLiteral("Change")});
    History_List->setRootIsDecorated(false);
    History_List->setUniformRowHeights(true);
    History_List->setAllColumnsShowFocus(true);
    History_List->setSelectionMode(QAbstractItemView::SingleSelection);
    History_List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    History_List->header()->setStretchLastSection(false);
    History_List->header()->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
    History_List->setColumnWidth(TimeColumn, 140);
    History_List->setColumnWidth(GroupColumn, 110);
    History_List->setColumnWidth(CaptionColumn, 140);
    History_List->setColumnWidth(ChangeColumn, 110);

    History_Restore_Button = make_button(this, "History_Restore_Button", "&Restore");
    History_Restore_Button->setToolTip(
        QStringLiteral("Put the button back as it was before this change"));
    // Enter pressed in the list therefore restores the current row.
    History_Restore_Button->setDefault(true);
    History_Close_Button = make_button(this, "History_Close_Button", "Close");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(History_Restore_Button);
    buttons->addWidget(History_Close_Button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(History_List, 1);
    layout->addLayout(buttons);

    // Double-click and Restore both end in restore_current, so the need for a current row is
    // checked in one place.
    connect(History_List, &QTreeWidget::itemDoubleClicked, this, [this] { restore_current(); });
    // Restore stays usable only while a row is current.
    connect(History_List, &QTreeWidget::currentItemChanged, this,
            [this] { History_Restore_Button->setEnabled(History_List->currentItem() != nullptr); });
    connect(History_Restore_Button, &QPushButton::clicked, this, [this] { restore_current(); });
    // Close rejects, so chosen gives nothing after it.
    connect(History_Close_Button, &QPushButton::clicked, this, &QDialog::reject);
}

void HistoryDialog::show_entries(const std::vector<EntrySummary>& entries) {
    // clear deletes the previous rows, so no id from an earlier call lingers.
    History_List->clear();
    for (const EntrySummary& entry : entries) {
        auto* row = new QTreeWidgetItem(History_List);
        // Stored as qulonglong so chosen can read it back with toULongLong.
        row->setData(TimeColumn, kEntryIdRole, QVariant::fromValue<qulonglong>(entry.id));
        // fromSecsSinceEpoch gives local time, so the column shows the user's own clock.
        row->setText(TimeColumn, QDateTime::fromSecsSinceEpoch(entry.time)
                                     .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        row->setText(GroupColumn, joined(entry.snapshots, [](const SnapshotSummary& each) {
                         // A snapshot with no stored group name falls back to the display name of
                         // the group its slot lies in.
                         return to_qstring(each.group_name.empty()
                                               ? group_display_name(group_of_slot(each.slot))
                                               : each.group_name);
                     }));
        row->setText(CaptionColumn, joined(entry.snapshots, [](const SnapshotSummary& each) {
                         return each.caption.empty() ? QStringLiteral("(empty)")
                                                     : to_qstring(each.caption);
                     }));
        // A secret button's text is never kept in the list.
        row->setText(TextColumn, joined(entry.snapshots, [](const SnapshotSummary& each) {
                         return to_qstring(each.first_line);
                     }));
        row->setText(ChangeColumn, change_name(entry.kind));
    }
    // With no entries topLevelItem(0) is null, which leaves no current row; otherwise the first,
    // newest entry becomes current.
    History_List->setCurrentItem(History_List->topLevelItem(0));
    // Set directly so the button matches the list even when the line above emits no change of
    // current row.
    History_Restore_Button->setEnabled(History_List->currentItem() != nullptr);
}

std::optional<EntryId> HistoryDialog::chosen() const {
    const QTreeWidgetItem* row = History_List->currentItem();
    // Accepted is reached only through restore_current; the row check still gives nothing when
    // chosen is called before any run.
    if (result() != QDialog::Accepted || row == nullptr) {
        return std::nullopt;
    }
    // The id show_entries stored for this row.
    return row->data(TimeColumn, kEntryIdRole).toULongLong();
}

void HistoryDialog::restore_current() {
    if (History_List->currentItem() != nullptr) {
        accept();
    }
}

}  // namespace zd

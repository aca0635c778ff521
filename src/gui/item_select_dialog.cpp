/*
 * Runs a fixed-size modal list from which one item is picked, and leaves the answer in
 * Selected_Item_SpinEdit instead of in the dialog's result code. Each show made by the program
 * resets the answer to nothing chosen, refreshes the sort label and puts the focus in the list.
 * OK, or a left double-click anywhere in the list's viewport, goes through accept_choice: it
 * stores the first selected row and closes, or keeps the dialog open with a prompt when no row is
 * selected. Cancel, Escape and the close box go through reject, which stores nothing chosen.
 */
#include "gui/item_select_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>

#include "gui/dialog_keys.h"
#include "gui/qt_text.h"

namespace zd {
namespace {

// Row height in pixels that the delegate gives every row.
constexpr int kItemHeight = 13;

// Rows of the designed height, whatever the font would ask for.
class FixedHeightRows final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Keeps the width the style asks for and replaces only the height.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
    }
};

}  // namespace

ItemSelectDialog::ItemSelectDialog(Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      prompter_(prompter) {
    setObjectName(QStringLiteral("Dialog_Item_Select_Form"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // A fixed size, so the absolute geometries below never have to follow a resize.
    setFixedSize(364, 321);

    Sorted_Label = new QLabel(this);
    Sorted_Label->setObjectName(QStringLiteral("Sorted_Label"));
    Sorted_Label->setTextFormat(Qt::PlainText);
    Sorted_Label->move(13, 3);

    Item_ListBox = new QListWidget(this);
    Item_ListBox->setObjectName(QStringLiteral("Item_ListBox"));
    Item_ListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    Item_ListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Item_ListBox->setItemDelegate(new FixedHeightRows(Item_ListBox));
    // Safe to assume here because the delegate makes every row the same height anyway.
    Item_ListBox->setUniformItemSizes(true);
    Item_ListBox->setSortingEnabled(false);
    Item_ListBox->setGeometry(3, 20, 354, 270);

    OK_Button = make_dialog_button(this, "OK_Button", "OK", "Exit and use the selected item",
                                   QStyle::SP_DialogOkButton, {91, 293, 85, 26});
    Cancel_Button =
        make_dialog_button(this, "Cancel_Button", "Cancel", "Exit without selecting an item",
                           QStyle::SP_DialogCancelButton, {187, 293, 85, 26});
    // Tab moves from the list to OK to Cancel.
    setTabOrder(Item_ListBox, OK_Button);
    setTabOrder(OK_Button, Cancel_Button);

    connect(OK_Button, &QPushButton::clicked, this, [this] { accept_choice(); });
    connect(Cancel_Button, &QPushButton::clicked, this, [this] { cancel_choice(); });
    // Double-clicks on the empty part of the list count too, which the list's own signal
    // leaves out, so they are taken from its viewport.
    Item_ListBox->viewport()->installEventFilter(this);
    // Each control hands its key presses to eventFilter first, so Escape cancels whichever of them
    // has the focus.
    for (QWidget* control : {static_cast<QWidget*>(Item_ListBox), static_cast<QWidget*>(OK_Button),
                             static_cast<QWidget*>(Cancel_Button)}) {
        control->installEventFilter(this);
    }
    // Holds 0 until the first show, when activated replaces it with nothing chosen.
    Selected_Item_SpinEdit.set_value(0);
}

void ItemSelectDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show, such as a restore from minimised, comes from the window system; only a
    // show by the program starts a new run and resets the answer.
    if (event->spontaneous()) {
        return;
    }
    prepare_to_show();
    activated();
    // Each run starts in the list, whatever had the focus when the last run ended.
    Item_ListBox->setFocus(Qt::OtherFocusReason);
}

void ItemSelectDialog::prepare_to_show() {
    // The label's text follows whether the list sorts, which the constructor turned off.
    Sorted_Label->setText(to_qstring(sorted_label_text(Item_ListBox->isSortingEnabled())));
    Sorted_Label->adjustSize();
}

void ItemSelectDialog::activated() {
    Selected_Item_SpinEdit.set_value(ItemSelectResult::kNothingChosen);
}

int ItemSelectDialog::First_Selected_Index(const QListWidget& list) {
    // Each row's selected flag in list order, so first_selected_index returns a position as the
    // list shows it.
    std::vector<bool> selected(static_cast<std::size_t>(list.count()));
    for (int row = 0; row < list.count(); ++row) {
        selected[static_cast<std::size_t>(row)] = list.item(row)->isSelected();
    }
    return first_selected_index(selected);
}

void ItemSelectDialog::accept_choice() {
    const int chosen = First_Selected_Index(*Item_ListBox);
    // Stored even when negative, so an OK with no selection still leaves nothing chosen.
    Selected_Item_SpinEdit.set_value(chosen);
    if (chosen < 0) {
        prompter_.inform(kSelectAnItemMessage);
        return;
    }
    // Callers read Selected_Item_SpinEdit, not this result code.
    done(QDialog::Rejected);
}

void ItemSelectDialog::accept_double_clicked() {
    accept_choice();
}

void ItemSelectDialog::cancel_choice() {
    reject();
}

void ItemSelectDialog::reject() {
    // Reset before closing, so no earlier answer survives Cancel, Escape or the close box.
    Selected_Item_SpinEdit.set_value(ItemSelectResult::kNothingChosen);
    QDialog::reject();
}

bool ItemSelectDialog::handle_key(int key) {
    // Only Escape is taken; any other key goes on to the control.
    if (key != Qt::Key_Escape) {
        return false;
    }
    cancel_choice();
    return true;
}

bool ItemSelectDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // A false return lets the watched control handle the key itself.
        return handle_key(static_cast<QKeyEvent*>(event)->key());
    }
    // Covers rows and the empty space below them alike; double-clicks with other buttons pass
    // through.
    if (watched == Item_ListBox->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        accept_double_clicked();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ItemSelectDialog::keyPressEvent(QKeyEvent* event) {
    // Enter on a focused button is tried first, then Escape; anything left goes to QDialog.
    if (press_focused_button_on_enter(*this, *event) || handle_key(event->key())) {
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zd

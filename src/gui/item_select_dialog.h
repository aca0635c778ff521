#pragma once

#include <QDialog>

#include "core/item_select.h"
#include "core/ports.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zd {

// A reusable modal list from which the user picks one item. A caller sets the window title,
// clears and fills Item_ListBox, runs the dialog modally and then reads Selected_Item_SpinEdit:
// the chosen item's position as the list shows it, or -1 when nothing was chosen. The dialog's
// own modal result means nothing.
class ItemSelectDialog final : public QDialog {
    Q_OBJECT

  public:
    ItemSelectDialog(Prompter& prompter, QWidget* parent);

    void prepare_to_show();
    void activated();
    void accept_choice();
    void accept_double_clicked();
    void cancel_choice();
    // Sees every key before the focused control; true when the key was used here.
    bool handle_key(int key);
    static int First_Selected_Index(const QListWidget& list);

    QLabel* Sorted_Label = nullptr;
    QListWidget* Item_ListBox = nullptr;
    QPushButton* OK_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;
    ItemSelectResult Selected_Item_SpinEdit;

  public slots:
    // Every way out other than OK with a selection: Cancel, Escape and the close box.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Prompter& prompter_;
};

}  // namespace zd

#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "core/button_store.h"
#include "core/palette_model.h"
#include "gui/grid_font.h"
#include "gui/grid_input.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zd {

// The main window's client area: the paging header with the group names in view, and the 60
// grid buttons, numbered 1 to 60 column by column. It shows what it is given and tells what the
// user asked for, with the button's on-screen index; what a slot holds is not its business.
class ButtonGridView final : public QWidget, private GridInput {
    Q_OBJECT

  public:
    explicit ButtonGridView(QWidget* parent);

    // The smallest size that still holds the header and one row of buttons as designed.
    static QSize smallest_size();

    QPushButton* button(int index) const;
    int index_of(const QObject* button) const override;  // 0 for anything but a grid button
    // The caption as stored: "&" shows as itself, never as a mnemonic marker.
    QString caption(int index) const;
    void set_caption(int index, const QString& caption);
    void show_page(const PalettePage& page);
    // The group names alone; a name being typed in the box stays when `keep_typed_name`.
    void show_group_names(const PalettePage& page, bool keep_typed_name);
    QString typed_group_name() const;
    // The paging buttons, the group name box and the names beside it, then the grid buttons:
    // the controls that follow the window's size, in a fixed order.
    std::vector<QWidget*> sizing_controls() const;

    // The font of the buttons and group names, as the first button wears it.
    GridFont shown_font() const;
    void apply_font(const GridFont& font);
    void apply_colour(const QColor& colour);
    // The arrangement modes show the buttons struck out; the kept font comes back at the size a
    // resize gave the buttons meanwhile.
    void strike_out();
    void restore_font(const GridFont& kept);
    // A press in erase mode erases instead of opening the set-up; in drag mode a left press
    // drags and a drop exchanges.
    void set_erase_mode(bool on) { erase_mode_ = on; }
    void set_drag_mode(bool on);
    bool drag_mode() const override { return drag_mode_; }

  signals:
    void copy_requested(int index);
    void setup_requested(int index);
    void erase_requested(int index);
    void exchange_requested(int source_index, int target_index);
    void paging_requested(PagingCommand command);
    void group_name_edited();
    void group_jump_requested();

  private:
    void press(int index, Qt::MouseButton mouse_button) override;
    void exchange(int source_index, int target_index) override;
    void build_header();
    void build_buttons();
    std::array<QWidget*, 4> group_name_widgets() const;

    std::array<QToolButton*, 4> paging_{};  // first, previous, next, last
    QLineEdit* group_name_ = nullptr;
    std::array<QLabel*, 3> other_group_names_{};
    std::array<QPushButton*, kGridButtonCount> buttons_{};
    bool erase_mode_ = false;
    bool drag_mode_ = false;
};

}  // namespace zd

/*
 * Builds the main window's client area: four paging buttons around an editable box for the first
 * group's name, three labels for the next groups' names, and kGridButtonCount push buttons placed
 * column by column. The constructor builds the header, then the buttons, then installs a press
 * filter and a drag filter on each button, handing both the view itself. Presses and drops come
 * back through the private GridInput overrides and leave as signals carrying a 1-based button
 * index. Callers push state in with show_page and the font and mode setters; nothing here decides
 * what a slot holds.
 */
#include "gui/button_grid_view.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

#include "core/ini_file.h"
#include "core/press_dispatch.h"
#include "core/settings_keys.h"
#include "gui/character_limit.h"
#include "gui/double_click_relay.h"
#include "gui/grid_drag_filter.h"
#include "gui/grid_press_filter.h"
#include "gui/group_name_edit.h"
#include "gui/paging_icons.h"
#include "gui/qt_text.h"

namespace zd {
namespace {

// Pixel geometry of the grid; each column is one group of kButtonsPerGroup buttons, 180 pixels to
// the right of the last.
constexpr int kGridLeft = 4;
constexpr int kGridTop = 28;
constexpr int kColumnPitch = 180;
constexpr int kRowPitch = 22;
constexpr int kButtonWidth = 175;
constexpr int kButtonHeight = 22;
constexpr int kHeaderTop = 3;  // also the margin below the last row

// Both the grid buttons and the group names start out in this face, at the size the settings give.
QFont designed_font() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(settings::kDesignedFontSize);
    return font;
}

QToolButton* make_paging_button(QWidget* parent, const char* name, const char* hint,
                                PagingDirection direction, QRect geometry) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromLatin1(hint));
    button->setIcon(paging_icon(direction));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setGeometry(geometry);
    return button;
}

QLabel* make_group_label(QWidget* parent, const char* name, QRect geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setFont(designed_font());
    return label;
}

// Maps Qt's mouse button onto the core's press kinds; any button besides left, right and middle
// becomes Other, so press_path still gets a value for it.
PressButton press_button_of(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return PressButton::Left;
        case Qt::RightButton:
            return PressButton::Right;
        case Qt::MiddleButton:
            return PressButton::Middle;
        default:
            return PressButton::Other;
    }
}

}  // namespace

ButtonGridView::ButtonGridView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ClientArea"));
    build_header();
    build_buttons();
    // The press filter goes first, so the drag filter sees a press before it does.
    auto* press_filter = new GridPressFilter(*this, this);
    auto* drag_filter = new GridDragFilter(*this, this);
    for (QPushButton* button : buttons_) {
        button->installEventFilter(press_filter);
        button->installEventFilter(drag_filter);
        // Right presses belong to the press alone and never become a context menu.
        button->setContextMenuPolicy(Qt::PreventContextMenu);
    }
    // A double click on the name box or on any of the three labels asks for the same group jump.
    for (QWidget* name : group_name_widgets()) {
        on_double_click(*name, [this] { emit group_jump_requested(); });
    }
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

void ButtonGridView::build_header() {
    struct PagingButton {
        const char* name;
        const char* hint;
        PagingDirection direction;
        QRect geometry;
        PagingCommand command;
    };
    // Static table in header order; its order is what ties paging_[0..3] to first, previous, next
    // and last in show_page.
    static const PagingButton rows[] = {
        {"First_Button_Group_SpeedButton",
         "Jump to the First Button Group",
         PagingDirection::First,
         {3, 3, 23, 23},
         PagingCommand::First},
        {"Previous_Button_Group_SpeedButton",
         "Previous Button Group",
         PagingDirection::Previous,
         {26, 3, 22, 23},
         PagingCommand::Previous},
        {"Next_Button_Group_SpeedButton",
         "Next Button Group",
         PagingDirection::Next,
         {133, 3, 22, 23},
         PagingCommand::Next},
        {"Last_Button_Group_SpeedButton",
         "Jump to the Last Button Group",
         PagingDirection::Last,
         {155, 3, 23, 23},
         PagingCommand::Last},
    };
    // Made in the order of the header, which is the tab order.
    std::size_t made = 0;
    // Each call makes the next row of the table, so the four calls must stay in table order; made
    // also indexes paging_.
    const auto make_paging = [this, &made] {
        const PagingButton& row = rows[made];
        QToolButton* button =
            make_paging_button(this, row.name, row.hint, row.direction, row.geometry);
        connect(button, &QToolButton::clicked, this,
                [this, command = row.command] { emit paging_requested(command); });
        paging_[made++] = button;
    };
    make_paging();
    make_paging();
    // The name box is created between the second and third paging buttons, so it sits between them
    // in creation order as on screen.
    group_name_ = new GroupNameEdit(this);
    group_name_->setObjectName(QStringLiteral("Button_Group_Name_Edit"));
    // No longer than the settings file keeps a name.
    group_name_->setValidator(new CharacterLimit(IniFile::kMaxValueCharacters, group_name_));
    group_name_->setGeometry(48, kHeaderTop, 84, 23);
    group_name_->setFont(designed_font());
    // Fires for typing only, since show_group_names blocks signals while it puts a stored name in.
    connect(group_name_, &QLineEdit::textChanged, this, [this] { emit group_name_edited(); });
    make_paging();
    make_paging();
    other_group_names_ = {make_group_label(this, "Button_Group_2_Name_Label", {184, 6, 172, 16}),
                          make_group_label(this, "Button_Group_3_Name_Label", {363, 6, 172, 16}),
                          make_group_label(this, "Button_Group_4_Name_Label", {544, 6, 172, 16})};
}

void ButtonGridView::build_buttons() {
    const GridFont designed{designed_font(), QColor(0, 0, 128)};
    for (int i = 0; i < kGridButtonCount; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("BitBtn%1").arg(i + 1));
        // Buttons run down a column first: with 0-based i, i = 0 sits at (4, 28), and the first
        // button of column 1, row 2 sits at (4 + 180, 28 + 44) = (184, 72).
        const int column = i / kButtonsPerGroup;
        const int row = i % kButtonsPerGroup;
        button->setGeometry(kGridLeft + kColumnPitch * column, kGridTop + kRowPitch * row,
                            kButtonWidth, kButtonHeight);
        // Without this, a button that had focus would also be clicked by Enter.
        button->setAutoDefault(false);
        apply_grid_font(*button, designed);
        buttons_[static_cast<std::size_t>(i)] = button;
    }
}

// One column and one row with their margins: 4 + 175 + 4 = 183 wide and 28 + 22 + 3 = 53 high.
QSize ButtonGridView::smallest_size() {
    return {kGridLeft + kButtonWidth + kGridLeft, kGridTop + kButtonHeight + kHeaderTop};
}

QPushButton* ButtonGridView::button(int index) const {
    // Index is 1-based: 1 is buttons_[0]; it must lie between 1 and kGridButtonCount.
    return buttons_[static_cast<std::size_t>(index - 1)];
}

int ButtonGridView::index_of(const QObject* button) const {
    const auto found = std::find(buttons_.begin(), buttons_.end(), button);
    // A pointer found at position 4 yields 5; anything else yields 0.
    return found == buttons_.end() ? 0 : static_cast<int>(found - buttons_.begin()) + 1;
}

QString ButtonGridView::caption(int index) const {
    // Undoes set_caption's doubling: a shown "Save && Quit" comes back as "Save & Quit".
    return button(index)->text().replace(QLatin1String("&&"), QLatin1String("&"));
}

void ButtonGridView::set_caption(int index, const QString& caption) {
    // Doubling each "&" makes the button show it literally instead of underlining the next letter
    // as a shortcut.
    button(index)->setText(QString(caption).replace(QLatin1Char('&'), QLatin1String("&&")));
}

void ButtonGridView::show_page(const PalettePage& page) {
    // Previous and First share one flag, as do Next and Last.
    paging_[0]->setEnabled(page.first_and_previous_enabled);
    paging_[1]->setEnabled(page.first_and_previous_enabled);
    paging_[2]->setEnabled(page.next_and_last_enabled);
    paging_[3]->setEnabled(page.next_and_last_enabled);
    for (int index = 1; index <= kGridButtonCount; ++index) {
        // page.captions is 0-based, so caption k goes to button k + 1.
        set_caption(index, to_qstring(page.captions[static_cast<std::size_t>(index - 1)]));
    }
    show_group_names(page, false);
}

void ButtonGridView::show_group_names(const PalettePage& page, bool keep_typed_name) {
    group_name_->setToolTip(to_qstring(page.first_group.hint));
    if (!keep_typed_name) {
        // A stored name shown is no name typed.
        const QSignalBlocker quiet(group_name_);
        group_name_->setText(to_qstring(page.first_group.text));
    }
    // page.other_groups must hold at least the three entries the labels read.
    for (std::size_t k = 0; k < other_group_names_.size(); ++k) {
        other_group_names_[k]->setToolTip(to_qstring(page.other_groups[k].hint));
        other_group_names_[k]->setText(to_qstring(page.other_groups[k].text));
    }
}

QString ButtonGridView::typed_group_name() const {
    return group_name_->text();
}

std::vector<QWidget*> ButtonGridView::sizing_controls() const {
    std::vector<QWidget*> controls{paging_[0], paging_[1], group_name_, paging_[2], paging_[3]};
    controls.insert(controls.end(), other_group_names_.begin(), other_group_names_.end());
    controls.insert(controls.end(), buttons_.begin(), buttons_.end());
    return controls;
}

std::array<QWidget*, 4> ButtonGridView::group_name_widgets() const {
    return {group_name_, other_group_names_[0], other_group_names_[1], other_group_names_[2]};
}

GridFont ButtonGridView::shown_font() const {
    // The first button stands for all, since apply_font sets every button and name alike.
    return grid_font_of(*button(1));
}

void ButtonGridView::apply_font(const GridFont& font) {
    for (QWidget* name : group_name_widgets()) {
        apply_grid_font(*name, font);
    }
    for (QPushButton* button : buttons_) {
        apply_grid_font(*button, font);
    }
}

void ButtonGridView::apply_colour(const QColor& colour) {
    for (QPushButton* button : buttons_) {
        // Keeps each widget's own font, so a size a resize gave it survives; only the colour
        // changes.
        apply_grid_font(*button, {button->font(), colour});
    }
    for (QWidget* name : group_name_widgets()) {
        apply_grid_font(*name, {name->font(), colour});
    }
}

void ButtonGridView::strike_out() {
    for (QPushButton* button : buttons_) {
        QFont font = button->font();
        // Clears the other styles so the strike-out alone marks the mode.
        font.setBold(false);
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(true);
        button->setFont(font);
    }
}

void ButtonGridView::restore_font(const GridFont& kept) {
    for (QPushButton* button : buttons_) {
        GridFont scaled = kept;
        // pointSize() is -1 for a font sized in pixels; then the kept size is used as it is.
        if (button->font().pointSize() > 0) {
            scaled.font.setPointSize(button->font().pointSize());
        }
        apply_grid_font(*button, scaled);
    }
}

void ButtonGridView::set_drag_mode(bool on) {
    drag_mode_ = on;
    for (QPushButton* button : buttons_) {
        // Buttons take drops only in drag mode, so a drop elsewhere can never request an exchange.
        button->setAcceptDrops(on);
    }
}

void ButtonGridView::exchange(int source_index, int target_index) {
    emit exchange_requested(source_index, target_index);
}

void ButtonGridView::press(int index, Qt::MouseButton mouse_button) {
    // press_path chooses the path from the mouse button and erase mode; on the Setup path erase
    // mode turns the set-up into an erase, and None ignores the press.
    switch (press_path(press_button_of(mouse_button), erase_mode_)) {
        case PressPath::Copy:
            emit copy_requested(index);
            break;
        case PressPath::Setup:
            if (erase_mode_) {
                emit erase_requested(index);
            } else {
                emit setup_requested(index);
            }
            break;
        case PressPath::None:
            break;
    }
}

}  // namespace zd

/*
 * Builds the main window's widgets and wires their signals: a header of four paging buttons around
 * the first group's name box, labels naming the next three groups, and a grid of buttons laid out
 * one group per column. The constructor runs the build and connect steps in a set order, prepares
 * the repeating 50 ms timer without starting it, and gives the window its designed size and a
 * minimum. Click and timer handlers reach their ...Click and Timer1Timer methods through guarded,
 * so an AppError they raise ends in the error box. place_of maps a grid button to its slot and
 * file as the current first group places them.
 */
#include "gui/main_form.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>

#include "core/app_error.h"
#include "core/ini_file.h"
#include "core/settings_keys.h"
#include "gui/character_limit.h"
#include "gui/group_name_edit.h"
#include "gui/main_form_guard.h"
#include "gui/modal_ui.h"
#include "gui/paging_icons.h"
#include "gui/qt_text.h"

namespace zd {
namespace {

constexpr int kGridLeft = 4;
constexpr int kGridTop = 28;
constexpr int kColumnPitch = 180;
constexpr int kRowPitch = 22;
constexpr int kButtonWidth = 175;
constexpr int kButtonHeight = 22;
constexpr int kDesignedClientWidth = 305;
constexpr int kDesignedClientHeight = 361;
constexpr int kHeaderTop = 3;  // also the margin below the last row
// The smallest client area that still holds the header and one row of buttons as designed.
constexpr int kMinimumClientWidth = kGridLeft + kButtonWidth + kGridLeft;
// 28 + 22 + 3 = 53 pixels: the header, one row of buttons and the margin below it.
constexpr int kMinimumClientHeight = kGridTop + kButtonHeight + kHeaderTop;

// Used by the name box, the group labels and, through build_grid, the buttons.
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
    // NoFocus keeps the keyboard focus where it was when paging is done with the mouse.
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

}  // namespace

TMainForm1::TMainForm1(MainFormContext context)
    : context_(std::move(context)), sizing_(*this, [this] { return snapshot_components(); }) {
    setObjectName(QStringLiteral("MainForm1"));
    setWindowTitle(QStringLiteral("MainForm1"));
    setCentralWidget(new QWidget(this));
    centralWidget()->setObjectName(QStringLiteral("ClientArea"));
    // build_header must run before connect_handlers, which connects the widgets it creates.
    build_header();
    build_grid();
    build_menu();
    create_native_key_events();
    connect_handlers();
    connect_group_jump();
    install_press_handlers();
    install_drag_handlers();

    // Only prepared here; nothing in this constructor starts it.
    Timer1.setInterval(50);
    Timer1.setSingleShot(false);
    resize(kDesignedClientWidth, kDesignedClientHeight);
    // The menu bar's height is added because the minimum above measures the client area alone.
    setMinimumSize(kMinimumClientWidth, kMinimumClientHeight + menuBar()->sizeHint().height());
}

TMainForm1::~TMainForm1() = default;

void TMainForm1::build_header() {
    QWidget* client = centralWidget();
    First_Button_Group_SpeedButton = make_paging_button(client, "First_Button_Group_SpeedButton",
                                                        "Jump to the First Button Group",
                                                        PagingDirection::First, {3, 3, 23, 23});
    Previous_Button_Group_SpeedButton =
        make_paging_button(client, "Previous_Button_Group_SpeedButton", "Previous Button Group",
                           PagingDirection::Previous, {26, 3, 22, 23});
    Button_Group_Name_Edit = new GroupNameEdit(client);
    Button_Group_Name_Edit->setObjectName(QStringLiteral("Button_Group_Name_Edit"));
    // No longer than the settings file keeps a name.
    Button_Group_Name_Edit->setValidator(
        new CharacterLimit(IniFile::kMaxValueCharacters, Button_Group_Name_Edit));
    // Between Previous, which ends at 48, and Next, which starts at 133, so the header reads left
    // to right in the order header_widgets lists.
    Button_Group_Name_Edit->setGeometry(48, kHeaderTop, 84, 23);
    Button_Group_Name_Edit->setFont(designed_font());
    Next_Button_Group_SpeedButton =
        make_paging_button(client, "Next_Button_Group_SpeedButton", "Next Button Group",
                           PagingDirection::Next, {133, 3, 22, 23});
    Last_Button_Group_SpeedButton =
        make_paging_button(client, "Last_Button_Group_SpeedButton", "Jump to the Last Button Group",
                           PagingDirection::Last, {155, 3, 23, 23});
    // The labels start at 184, 363 and 544, about over the second, third and fourth columns of
    // buttons, whose left edges are 184, 364 and 544.
    Button_Group_2_Name_Label =
        make_group_label(client, "Button_Group_2_Name_Label", {184, 6, 172, 16});
    Button_Group_3_Name_Label =
        make_group_label(client, "Button_Group_3_Name_Label", {363, 6, 172, 16});
    Button_Group_4_Name_Label =
        make_group_label(client, "Button_Group_4_Name_Label", {544, 6, 172, 16});
}

void TMainForm1::build_grid() {
    // Dark blue is the colour the grid's buttons start with.
    GridFont designed{designed_font(), QColor(0, 0, 128)};
    for (int i = 0; i < kGridButtonCount; ++i) {
        auto* button = new QPushButton(centralWidget());
        // Names start at BitBtn1, which grid_button(1) returns from BitBtn[0].
        button->setObjectName(QStringLiteral("BitBtn%1").arg(i + 1));
        // A column fills before the next starts: i = kButtonsPerGroup + 1 is column 1, row 1,
        // placed at x = 4 + 180 = 184 and y = 28 + 22 = 50.
        const int column = i / kButtonsPerGroup;
        const int row = i % kButtonsPerGroup;
        button->setGeometry(kGridLeft + kColumnPitch * column, kGridTop + kRowPitch * row,
                            kButtonWidth, kButtonHeight);
        button->setAutoDefault(false);
        apply_grid_font(*button, designed);
        BitBtn[static_cast<std::size_t>(i)] = button;
    }
}

void TMainForm1::connect_handlers() {
    // Each wrapped handler ends on an AppError or on running out of memory, and the error box
    // shows it.
    connect(&Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
    connect(First_Button_Group_SpeedButton, &QToolButton::clicked, this,
            [this] { guarded([this] { First_Button_Group_SpeedButtonClick(); }); });
    connect(Previous_Button_Group_SpeedButton, &QToolButton::clicked, this,
            [this] { guarded([this] { Previous_Button_Group_SpeedButtonClick(); }); });
    connect(Next_Button_Group_SpeedButton, &QToolButton::clicked, this,
            [this] { guarded([this] { Next_Button_Group_SpeedButtonClick(); }); });
    connect(Last_Button_Group_SpeedButton, &QToolButton::clicked, this,
            [this] { guarded([this] { Last_Button_Group_SpeedButtonClick(); }); });
    // Not guarded. textChanged also fires when the program itself sets the text, not only when the
    // user types.
    connect(Button_Group_Name_Edit, &QLineEdit::textChanged, this,
            [this] { Button_Group_Name_EditChange(); });
    // Follows every change of the application's focus window, the program's own dialogs included.
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* window) { track_focus_window(window); });
}

std::array<QWidget*, 8> TMainForm1::header_widgets() const {
    return {First_Button_Group_SpeedButton, Previous_Button_Group_SpeedButton,
            Button_Group_Name_Edit,         Next_Button_Group_SpeedButton,
            Last_Button_Group_SpeedButton,  Button_Group_2_Name_Label,
            Button_Group_3_Name_Label,      Button_Group_4_Name_Label};
}

std::array<QWidget*, 4> TMainForm1::group_name_widgets() const {
    return {Button_Group_Name_Edit, Button_Group_2_Name_Label, Button_Group_3_Name_Label,
            Button_Group_4_Name_Label};
}

std::array<QLabel*, 3> TMainForm1::group_name_labels() const {
    return {Button_Group_2_Name_Label, Button_Group_3_Name_Label, Button_Group_4_Name_Label};
}

void TMainForm1::show_error(const std::string& message) {
    context_.modal_ui.show_application_error(this, to_qstring(error_box_text(message)));
}

// The slot comes from the button's object name and the first visible group, so after paging the
// same button maps to another slot and file.
TMainForm1::ButtonPlace TMainForm1::place_of(const QObject& button) const {
    const std::string name = to_utf8(button.objectName());
    const int slot = slot_of_grid_button(name, Button_Group_SpinEdit.value());
    return {grid_index_of(name), slot, definition_file_path(context_.data_directory, slot)};
}

std::filesystem::path TMainForm1::settings_path() const {
    return context_.data_directory / settings::kFileName;
}

}  // namespace zd

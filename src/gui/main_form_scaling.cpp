#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>

#include "core/layout_snapshot.h"
#include "gui/main_form.h"
#include "gui/qt_text.h"

namespace zd {

std::vector<QWidget*> TMainForm1::snapshot_components() const {
    std::vector<QWidget*> components{
        First_Button_Group_SpeedButton, Previous_Button_Group_SpeedButton,
        Button_Group_Name_Edit,         Next_Button_Group_SpeedButton,
        Last_Button_Group_SpeedButton,  Button_Group_2_Name_Label,
        Button_Group_3_Name_Label,      Button_Group_4_Name_Label};
    components.insert(components.end(), BitBtn.begin(), BitBtn.end());
    return components;
}

int TMainForm1::client_width() const {
    return width();
}

int TMainForm1::client_height() const {
    return height() - menuBar()->sizeHint().height();
}

void TMainForm1::set_client_width(int width) {
    resize(width, height());
    FormResize();
}

void TMainForm1::set_client_height(int height) {
    resize(width(), height + menuBar()->sizeHint().height());
    FormResize();
}

int TMainForm1::outer_height() const {
    return frameGeometry().height();
}

void TMainForm1::set_outer_height(int height) {
    const int frame = frameGeometry().height() - geometry().height();
    // The window manager tells the frame's size only once the window is on screen; until then
    // the height is applied again when it is known, so a stored height never creeps.
    pending_outer_height_ = frame > 0 ? 0 : height;
    resize(width(), height - frame);
    FormResize();
}

void TMainForm1::apply_pending_outer_height() {
    if (pending_outer_height_ > 0 && frameGeometry().height() > geometry().height()) {
        const int height = pending_outer_height_;
        pending_outer_height_ = 0;
        set_outer_height(height);
    }
}

void TMainForm1::FormResize() {
    if (!Do_Not_Sale_CheckBox) {
        Rescale_From_Layout_Snapshot();
    }
}

void TMainForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
    apply_pending_outer_height();
}

void TMainForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    apply_pending_outer_height();
}

void TMainForm1::Take_Layout_Snapshot() {
    if (!Scaling_ListBox.empty()) {
        return;
    }
    Scaling_ListBox.push_back(snapshot_header(client_width(), client_height()));
    for (const QWidget* component : snapshot_components()) {
        const QRect box = component->geometry();
        Scaling_ListBox.push_back(snapshot_line(
            {box.left(), box.width(), box.top(), box.height(), component->font().pointSize()},
            to_utf8(component->objectName())));
    }
}

void TMainForm1::Rescale_From_Layout_Snapshot() {
    const auto scale = scale_factors(Scaling_ListBox, client_width(), client_height());
    if (!scale) {
        return;
    }
    const auto components = snapshot_components();
    const std::size_t lines = std::min(components.size(), Scaling_ListBox.size() - 1);
    for (std::size_t k = 0; k < lines; ++k) {
        const auto layout = rescaled_layout(Scaling_ListBox[k + 1], *scale);
        if (!layout) {
            continue;
        }
        QWidget* component = components[k];
        component->setGeometry(layout->left, layout->top, layout->width, layout->height);
        QFont font = component->font();
        // Qt refuses a size below one point, which a tiny window would otherwise ask for.
        font.setPointSize(std::max(1, layout->font_size));
        component->setFont(font);
    }
}

}  // namespace zd

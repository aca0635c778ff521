/*
 * Exposes the window's sizing to the rest of the form by forwarding each call to sizing_, and
 * reports resizes and moves to it after QMainWindow has handled them. snapshot_components lists
 * the widgets a layout snapshot covers: the header widgets first, then every grid button in BitBtn
 * order.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

#include "gui/main_form.h"

namespace zd {

std::vector<QWidget*> TMainForm1::snapshot_components() const {
    const auto header = header_widgets();
    std::vector<QWidget*> components(header.begin(), header.end());
    components.insert(components.end(), BitBtn.begin(), BitBtn.end());
    return components;
}

int TMainForm1::client_width() const {
    return sizing_.client_width();
}

int TMainForm1::client_height() const {
    return sizing_.client_height();
}

void TMainForm1::set_client_width(int width) {
    sizing_.set_client_width(width);
}

void TMainForm1::set_client_height(int height) {
    sizing_.set_client_height(height);
}

int TMainForm1::outer_height() const {
    return sizing_.outer_height();
}

void TMainForm1::set_outer_height(int height) {
    sizing_.set_outer_height(height);
}

void TMainForm1::FormResize() {
    sizing_.FormResize();
}

void TMainForm1::resizeEvent(QResizeEvent* event) {
    // The base class runs first, so sizing_ sees the new size already applied.
    QMainWindow::resizeEvent(event);
    sizing_.window_resized();
}

void TMainForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    sizing_.window_moved();
}

void TMainForm1::Take_Layout_Snapshot() {
    sizing_.Take_Layout_Snapshot();
}

void TMainForm1::Rescale_From_Layout_Snapshot(bool fonts_too) {
    sizing_.Rescale_From_Layout_Snapshot(fonts_too);
}

}  // namespace zd

#pragma once

class QWidget;

namespace zd {

// Brings the program's window to the front: out of the minimised state, raised and active,
// or, while it shows a modal dialog, that dialog, which is where the user goes on.
void bring_to_front(QWidget& window);

}  // namespace zd

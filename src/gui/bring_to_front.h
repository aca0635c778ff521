#pragma once

#include <filesystem>

class QWidget;

namespace zd {

// Brings the program's window to the front: out of the minimised state, raised and active,
// or, while it shows a modal dialog, that dialog, which is where the user goes on.
void bring_to_front(QWidget& window);

// Brings `window` to the front whenever `watched_file` is touched, as a second start of the
// program in the same folder touches the lock file (call_lock_holder).
void bring_to_front_when_touched(QWidget& window, const std::filesystem::path& watched_file);

}  // namespace zd

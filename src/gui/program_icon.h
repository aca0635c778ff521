#pragma once

#include <QIcon>

namespace zd {

// The program's own icon, at every size it is drawn in.
QIcon program_icon();

}  // namespace zd

/*
 * Builds the program icon from one bundled image per size, so Qt picks the nearest size wherever
 * it is drawn.
 */
#include "gui/program_icon.h"

namespace zd {

QIcon program_icon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/zadudeded-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace zd

#pragma once

#include <QString>

#include "temp_dir.h"

namespace zd::testing {

// A front request channel of the test's own: a socket in its folder, or on Windows an event
// named after the folder.
inline QString channel_in(const TempDir& dir) {
#ifdef Q_OS_WIN
    return QStringLiteral("zadudeded-test-") +
           QString::fromStdU16String(dir.path().filename().u16string());
#else
    return QString::fromStdString((dir / "channel").string());
#endif
}

}  // namespace zd::testing

#pragma once

#include <QString>

namespace zd::testing {

// The line break of text on this platform's clipboard.
#ifdef _WIN32
inline const QString kPlatformBreak = QStringLiteral("\r\n");
#else
inline const QString kPlatformBreak = QStringLiteral("\n");
#endif

}  // namespace zd::testing

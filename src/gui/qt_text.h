#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zd {

// The core keeps text as UTF-8; Qt widgets hold QString.
inline QString to_qstring(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string to_utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace zd

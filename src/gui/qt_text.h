#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>
#include <utility>

#include "core/line_breaks.h"

namespace zd {

// The core keeps text as UTF-8; Qt widgets hold QString.
inline QString to_qstring(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string to_utf8(const QString& text) {
    return text.toStdString();
}

// A widget's or the clipboard's text as the program holds text: UTF-8 with CR LF line breaks.
// The UTF-16 text is let go as soon as its UTF-8 copy is made, as a big text asks.
inline std::string to_program_text(QString text) {
    const QByteArray utf8 = std::exchange(text, QString()).toUtf8();
    const std::string_view bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    std::string converted(converted_size(bytes, LineBreakStyle::CrLf), '\0');
    convert_line_breaks_into(bytes, LineBreakStyle::CrLf, converted.data());
    return converted;
}

}  // namespace zd

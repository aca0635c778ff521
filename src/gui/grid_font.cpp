/*
 * Converts between the stored button font and a Qt font paired with a colour. Applies that pair to
 * any widget through its font and palette, and reads it back from the widget's active button-text
 * colour.
 */
#include "gui/grid_font.h"

#include <QPalette>
#include <QWidget>

#include "gui/qt_text.h"

namespace zd {

GridFont to_grid_font(const ButtonFont& font) {
    QFont qt_font(to_qstring(font.name));
    // A stored size of zero or less becomes 1 point, so Qt always gets a positive size.
    qt_font.setPointSize(font.size_points > 0 ? font.size_points : 1);
    qt_font.setBold(font.bold);
    qt_font.setUnderline(font.underline);
    qt_font.setItalic(font.italic);
    qt_font.setStrikeOut(font.strike_out);
    // Stored colours hold red in the low byte, then green, then blue.
    const QColor colour(static_cast<int>(font.colour & 0xFFU),
                        static_cast<int>((font.colour >> 8U) & 0xFFU),
                        static_cast<int>((font.colour >> 16U) & 0xFFU));
    return {qt_font, colour};
}

ButtonFont to_button_font(const GridFont& font) {
    ButtonFont result;
    result.colour = static_cast<std::uint32_t>(font.colour.red()) |
                    (static_cast<std::uint32_t>(font.colour.green()) << 8U) |
                    (static_cast<std::uint32_t>(font.colour.blue()) << 16U);
    result.name = to_utf8(font.font.family());
    result.size_points = font.font.pointSize();
    result.bold = font.font.bold();
    result.underline = font.font.underline();
    result.italic = font.font.italic();
    result.strike_out = font.font.strikeOut();
    return result;
}

void apply_grid_font(QWidget& widget, const GridFont& font) {
    widget.setFont(font.font);
    QPalette palette = widget.palette();
    // The colour is set in the text roles of buttons, labels and editors, for both active and
    // inactive windows. It then shows whatever the widget is and whether its window has focus. The
    // disabled group keeps its own colours.
    for (const auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text}) {
        palette.setColor(QPalette::Active, role, font.colour);
        palette.setColor(QPalette::Inactive, role, font.colour);
    }
    widget.setPalette(palette);
}

GridFont grid_font_of(const QWidget& widget) {
    return {widget.font(), widget.palette().color(QPalette::Active, QPalette::ButtonText)};
}

}  // namespace zd

#pragma once

#include <QColor>
#include <QFont>

#include "core/button_font.h"

class QWidget;

namespace zd {

// A font with its colour, as the grid buttons, the group name box and the labels wear it.
struct GridFont {
    QFont font;
    QColor colour;
};

GridFont to_grid_font(const ButtonFont& font);
ButtonFont to_button_font(const GridFont& font);

// The colour of a widget's text, whatever kind of widget it is.
void apply_grid_font(QWidget& widget, const GridFont& font);
GridFont grid_font_of(const QWidget& widget);

}  // namespace zd

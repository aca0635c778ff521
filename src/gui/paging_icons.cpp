/*
 * Draws the four paging arrows in a 16-unit square. The triangle points left for First and
 * Previous and right for Next and Last, and First and Last also get a bar on the outer side.
 * paging_icon puts these pictures into one icon at scales 1 and 2, navy for the normal state and
 * grey for the disabled one.
 */
#include "gui/paging_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zd {
namespace {

QPixmap draw_arrow(PagingDirection direction, const QColor& colour, qreal scale) {
    constexpr int kSize = 16;
    QPixmap pixmap(static_cast<int>(kSize * scale), static_cast<int>(kSize * scale));
    // The device pixel ratio lets the painter keep working in 16 logical units while scale 2 fills
    // a 32 by 32 pixmap.
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);

    const bool points_left =
        direction == PagingDirection::First || direction == PagingDirection::Previous;
    const bool has_bar = direction == PagingDirection::First || direction == PagingDirection::Last;
    QPainterPath triangle;
    if (points_left) {
        triangle.moveTo(11.5, 3);
        triangle.lineTo(11.5, 13);
        triangle.lineTo(4.5, 8);
    } else {
        triangle.moveTo(4.5, 3);
        triangle.lineTo(4.5, 13);
        triangle.lineTo(11.5, 8);
    }
    triangle.closeSubpath();
    painter.drawPath(triangle);
    if (has_bar) {
        // The bar touches the triangle's tip: x 2.5 to 4.5 on the left, 11.5 to 13.5 on the right.
        painter.drawRect(points_left ? QRectF(2.5, 3, 2, 10) : QRectF(11.5, 3, 2, 10));
    }
    return pixmap;
}

}  // namespace

QIcon paging_icon(PagingDirection direction) {
    QIcon icon;
    for (const qreal scale : {1.0, 2.0}) {
        icon.addPixmap(draw_arrow(direction, QColor(0, 0, 128), scale), QIcon::Normal);
        icon.addPixmap(draw_arrow(direction, QColor(160, 160, 160), scale), QIcon::Disabled);
    }
    return icon;
}

}  // namespace zd

/*
 * Paints the About box's pictures with QPainter in fixed design coordinates: the banner, the logo
 * whose lit key follows the frame number, the origin badge and the donation coin. It also builds a
 * tick icon for OK at three pixel ratios. Private helpers supply the fonts and the heart, star and
 * key-grid shapes.
 */
#include "gui/about_drawings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace zd {
namespace {

const QColor kNavy(16, 42, 96);
const QColor kGold(232, 184, 48);
const QColor kCream(250, 246, 232);

QFont design_font(const char* family, int pixel_size, bool bold, bool italic) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Two mirrored cubic curves run from the bottom point up to a notch above the centre. Example:
// centre (14, 15.5) and size 14 give half 7, the point at y 22.5 and the notch at y 12.35.
QPainterPath heart(QPointF centre, qreal size) {
    const qreal half = size / 2;
    QPainterPath path;
    path.moveTo(centre.x(), centre.y() + half);
    path.cubicTo(centre.x() - size, centre.y() - half * 0.1, centre.x() - half * 0.6,
                 centre.y() - size * 0.85, centre.x(), centre.y() - half * 0.45);
    path.cubicTo(centre.x() + half * 0.6, centre.y() - size * 0.85, centre.x() + size,
                 centre.y() - half * 0.1, centre.x(), centre.y() + half);
    return path;
}

// The ten corners alternate between the outer and inner radius, 36 degrees apart. They start
// straight up, because screen y grows downward; star((512, 77), 40, 17) begins at (512, 37).
QPainterPath star(QPointF centre, qreal outer, qreal inner) {
    QPainterPath path;
    for (int point = 0; point < 10; ++point) {
        const qreal radius = point % 2 == 0 ? outer : inner;
        const qreal angle = -std::numbers::pi / 2 + point * std::numbers::pi / 5;
        const QPointF corner(centre.x() + radius * std::cos(angle),
                             centre.y() + radius * std::sin(angle));
        if (point == 0) {
            path.moveTo(corner);
        } else {
            path.lineTo(corner);
        }
    }
    path.closeSubpath();
    return path;
}

// Three by three keys, one lit: the palette the program is.
void draw_key_motif(QPainter& painter, QPointF origin, qreal key, qreal gap, int lit) {
    // Index runs row by row. With key 14 and gap 3.5, as the banner uses, the grid is 3 × 14 + 2 ×
    // 3.5 = 49 pixels square, and lit 4 is the centre key.
    for (int index = 0; index < 9; ++index) {
        const int column = index % 3;
        const int row = index / 3;
        const QRectF face(origin.x() + column * (key + gap), origin.y() + row * (key + gap), key,
                          key);
        painter.setPen(QPen(kNavy.darker(150), 1));
        painter.setBrush(index == lit ? kGold : kCream);
        painter.drawRoundedRect(face, 2.5, 2.5);
    }
}

}  // namespace

// The frame number is ignored, so the banner looks the same at every frame.
void draw_banner(QPainter& painter, int) {
    QLinearGradient sky(0, 0, kBannerDesignSize.width(), 0);
    sky.setColorAt(0, kNavy);
    sky.setColorAt(0.55, QColor(34, 110, 160));
    sky.setColorAt(1, kNavy);
    painter.fillRect(QRectF(QPointF(0, 0), kBannerDesignSize), sky);

    draw_key_motif(painter, QPointF(16, 10), 14, 3.5, 4);

    const QString name = QStringLiteral("Zadudeded");
    painter.setFont(design_font("Times New Roman", 42, true, true));
    // The name is drawn twice: first in translucent black, 2 pixels lower and to the right, as a
    // shadow, then in white.
    painter.setPen(QColor(0, 0, 0, 110));
    painter.drawText(QPointF(90, 48), name);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(88, 46), name);

    painter.setFont(design_font("Times New Roman", 17, false, true));
    painter.setPen(QColor(222, 232, 246));
    // Right-aligned in a box ending at x 595, the same x where the gold rule below stops.
    painter.drawText(QRectF(300, 12, 295, 34), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("your snippets, one click away"));

    painter.setPen(QPen(kGold, 2));
    painter.drawLine(QPointF(88, 56), QPointF(595, 56));
}

void draw_logo(QPainter& painter, int frame) {
    const QRectF whole(QPointF(0, 0), kLogoDesignSize);
    QRadialGradient glow(whole.center(), 90);
    glow.setColorAt(0, Qt::white);
    glow.setColorAt(1, QColor(196, 212, 234));
    painter.fillRect(whole, glow);

    painter.setPen(QPen(QColor(96, 72, 40), 2));
    painter.setBrush(kCream);
    painter.drawRoundedRect(QRectF(22, 14, 91, 102), 6, 6);
    painter.setPen(QPen(QColor(70, 70, 80), 1.5));
    painter.setBrush(QColor(160, 162, 172));
    painter.drawRoundedRect(QRectF(50, 7, 35, 13), 3, 3);

    // One key after another lights up, as if pressed in turn.
    const int lit = frame % kLogoFrameCount;
    // The keys are laid out three to a row, so the frame count decides how many rows there are.
    for (int index = 0; index < kLogoFrameCount; ++index) {
        const int column = index % 3;
        const int row = index / 3;
        const QRectF face(31 + column * 26, 29 + row * 21, 21, 15);
        // The translucent gold halo, 3 pixels larger on each side, is painted before the key so it
        // lies behind it.
        if (index == lit) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(kGold.red(), kGold.green(), kGold.blue(), 90));
            painter.drawRoundedRect(face.adjusted(-3, -3, 3, 3), 5, 5);
        }
        painter.setPen(QPen(kNavy, 1.2));
        painter.setBrush(index == lit ? kGold : QColor(214, 222, 236));
        painter.drawRoundedRect(face, 3, 3);
    }
}

void draw_origin_badge(QPainter& painter, int) {
    const QRectF whole(QPointF(0, 0), kOriginBadgeDesignSize);
    QLinearGradient field(0, 0, 0, whole.height());
    field.setColorAt(0, QColor(36, 104, 70));
    field.setColorAt(1, QColor(12, 54, 34));
    painter.setPen(QPen(kGold, 8));
    painter.setBrush(field);
    // Inset by half the pen width: otherwise an 8-pixel stroke centred on the edge would reach 4
    // pixels outside the picture.
    painter.drawRoundedRect(whole.adjusted(4, 4, -4, -4), 30, 30);

    const QPointF seal_centre(512, 77);
    // The gradient's centre is 16 pixels up and left of the seal's, so the light side is at the
    // upper left.
    QRadialGradient seal(seal_centre - QPointF(16, 16), 70);
    seal.setColorAt(0, QColor(255, 236, 150));
    seal.setColorAt(1, QColor(200, 150, 30));
    painter.setPen(QPen(QColor(120, 84, 10), 4));
    painter.setBrush(seal);
    painter.drawEllipse(seal_centre, 56, 56);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kNavy);
    painter.drawPath(star(seal_centre, 40, 17));
}

void draw_donation(QPainter& painter, int) {
    const QRectF whole(QPointF(0, 0), kDonationDesignSize);
    QLinearGradient coin(0, 0, 0, whole.height());
    coin.setColorAt(0, QColor(255, 226, 110));
    coin.setColorAt(1, QColor(236, 168, 24));
    painter.setPen(QPen(QColor(150, 100, 0), 1.2));
    painter.setBrush(coin);
    // Inset by 0.6, half of the 1.2 pen, so the stroke stays inside the picture.
    painter.drawRoundedRect(whole.adjusted(0.6, 0.6, -0.6, -0.6), 6, 6);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(204, 24, 40));
    painter.drawPath(heart(QPointF(14, 15.5), 14));

    painter.setFont(design_font("Arial", 12, true, false));
    painter.setPen(QColor(90, 50, 0));
    painter.drawText(QRectF(24, 0, 36, whole.height()), Qt::AlignCenter, QStringLiteral("Give"));
}

QIcon ok_icon() {
    constexpr int kSize = 16;
    QIcon icon;
    // One pixmap per device pixel ratio. With the ratio set, the tick is drawn in the same 16-unit
    // coordinates, and each copy stays sharp on its screen.
    for (const qreal scale : {1.0, 2.0, 3.0}) {
        QPixmap pixmap(static_cast<int>(kSize * scale), static_cast<int>(kSize * scale));
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0, 128, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(3, 8.5);
        tick.lineTo(6.5, 12);
        tick.lineTo(13, 4);
        painter.drawPath(tick);
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace zd

#pragma once

#include <QIcon>
#include <QSizeF>

class QPainter;

namespace zd {

// The About box's pictures, drawn from vectors in their own design sizes so they stay crisp
// when stretched or shown on a high-density screen.
inline constexpr QSizeF kBannerDesignSize(611, 67);
inline constexpr QSizeF kLogoDesignSize(135, 125);
inline constexpr int kLogoFrameCount = 12;
inline constexpr int kLogoFrameIntervalMs = 140;
inline constexpr QSizeF kOriginBadgeDesignSize(598, 154);
inline constexpr QSizeF kDonationDesignSize(62, 31);

void draw_banner(QPainter& painter, int frame);
void draw_logo(QPainter& painter, int frame);
void draw_origin_badge(QPainter& painter, int frame);
void draw_donation(QPainter& painter, int frame);

// The small picture on the OK button: a green tick.
QIcon ok_icon();

}  // namespace zd

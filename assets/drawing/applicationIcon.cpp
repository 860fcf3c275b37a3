// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon of launchers and software centres: a loudspeaker
// sending out sound waves, white on a blue rounded square. Designed on a
// 48 px grid and painted at the size asked for; at 24 px and below it keeps
// two waves instead of three and strokes no thinner than a pixel and a half,
// so that it still reads as a loudspeaker in a panel or a menu.

#include "canvas.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace pictures {

namespace {

constexpr qreal kGrid = 48;
// The waves spread from the mouth of the cone.
constexpr QPointF kMouth(21, 24);

void drawTile(QPainter &painter)
{
    QLinearGradient blue(0, 0, 0, kGrid);
    blue.setColorAt(0, QColor(72, 140, 230));
    blue.setColorAt(1, QColor(20, 66, 158));
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    painter.drawRoundedRect(QRectF(1, 1, 46, 46), 9, 9);
}

void drawLoudspeaker(QPainter &painter)
{
    QPainterPath speaker;
    speaker.addRect(QRectF(7, 18, 6, 12)); // the magnet
    speaker.moveTo(13, 18);                // the cone, opening to the right
    speaker.lineTo(kMouth.x(), 10);
    speaker.lineTo(kMouth.x(), 38);
    speaker.lineTo(13, 30);
    speaker.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(speaker);
}

void drawWaves(QPainter &painter, int size)
{
    const bool small = size <= 24;
    const qreal onePixel = kGrid / size;
    QPen pen(Qt::white, std::max(small ? 4.5 : 3.0, 1.5 * onePixel), Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    static const std::vector<qreal> fewWaves{9, 18}, waves{6.5, 13, 19.5};
    for (const qreal radius : small ? fewWaves : waves) {
        const QRectF circle(kMouth.x() - radius, kMouth.y() - radius, 2 * radius, 2 * radius);
        // Qt counts angles in sixteenths of a degree, anticlockwise from 3 o'clock.
        painter.drawArc(circle, -45 * 16, 90 * 16);
    }
}

} // namespace

QImage drawApplicationIcon(int size)
{
    return paintedPicture(QSize(size, size), Qt::transparent, [size](QPainter &painter) {
        painter.scale(size / kGrid, size / kGrid);
        drawTile(painter);
        drawLoudspeaker(painter);
        drawWaves(painter, size);
    });
}

} // namespace pictures

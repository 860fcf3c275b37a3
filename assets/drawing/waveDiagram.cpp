// SPDX-License-Identifier: GPL-3.0-or-later
// The waves of a source moving to the left, on white. Each ring is the crest
// emitted at one moment; as the source has moved on since, the rings crowd
// together ahead of it (left) and spread out behind it (right). A sine curve
// along the line of motion has the same short and long waves, and a red
// arrowhead at the far left shows the direction of motion.

#include "canvas.h"
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace pictures {

namespace {

const QSize pictureSize(500, 139);
const QPointF source(161, 69);
constexpr qreal waveSpeed = 1.0;
constexpr qreal sourceSpeed = 0.45;   // as a fraction of the wave speed
constexpr qreal period = 38.0;        // pixels the wave travels in one period
constexpr qreal curveAmplitude = 36.0;
constexpr qreal curveLeft = 50, curveRight = 486;

// How long ago the wave now passing `point` left the source, in pixels of
// travel. The source was at source + (sourceSpeed * t, 0) then, so t solves
// |point - source - (sourceSpeed t, 0)| = waveSpeed t.
qreal emissionAge(QPointF point)
{
    const qreal dx = point.x() - source.x();
    const qreal dy = point.y() - source.y();
    const qreal c2 = waveSpeed * waveSpeed;
    const qreal v2 = sourceSpeed * sourceSpeed;
    const qreal root = std::sqrt(dx * dx * v2 + (c2 - v2) * (dx * dx + dy * dy));
    return (root - dx * sourceSpeed) / (c2 - v2);
}

qreal phaseAt(QPointF point)
{
    return 2 * std::numbers::pi * emissionAge(point) / period;
}

QImage rings()
{
    QImage picture(pictureSize, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // Grey on the crests, white between; the rings fade far out.
            const qreal age = emissionAge(QPointF(x + 0.5, y + 0.5));
            const qreal crest = 0.5 + 0.5 * std::cos(phaseAt(QPointF(x + 0.5, y + 0.5)));
            const qreal fade = std::exp(-age / 900.0);
            const int grey = 255 - int(std::lround(95 * fade * crest * crest));
            line[x] = qRgb(grey, grey, grey);
        }
    }
    return picture;
}

void drawCurve(QPainter &painter)
{
    // Signed so the curve runs on smoothly through the source.
    QPainterPath curve;
    for (qreal x = curveLeft; x <= curveRight; x += 0.5) {
        const qreal side = x < source.x() ? -1.0 : 1.0;
        const qreal y = source.y() - curveAmplitude * std::sin(side * phaseAt(QPointF(x, source.y())));
        if (x == curveLeft)
            curve.moveTo(x, y);
        else
            curve.lineTo(x, y);
    }
    painter.setPen(QPen(QColor(16, 24, 120), 2.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
}

void drawSourceAndArrow(QPainter &painter)
{
    const QColor sourceRed(222, 16, 16);
    painter.setPen(QPen(sourceRed.darker(160), 1));
    painter.setBrush(sourceRed);
    painter.drawEllipse(source, 6, 6);

    QPainterPath arrowhead;
    arrowhead.moveTo(15, source.y());
    arrowhead.lineTo(36, source.y() - 8);
    arrowhead.lineTo(30, source.y());
    arrowhead.lineTo(36, source.y() + 8);
    arrowhead.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.drawPath(arrowhead);
}

} // namespace

QImage drawWaveDiagram()
{
    return paintedPicture(pictureSize, Qt::white, [](QPainter &painter) {
        painter.drawImage(0, 0, rings());
        drawCurve(painter);
        drawSourceAndArrow(painter);
    });
}

} // namespace pictures

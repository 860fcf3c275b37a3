// SPDX-License-Identifier: GPL-3.0-or-later
// An upright hand-held microphone: a rounded mesh grille, a grey-green ring,
// a dark body narrowing downwards and a narrow stem. Everything around the
// outline is transparent, so the bench shows through.

#include "canvas.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace pictures {

namespace {

const QSize pictureSize(67, 177);

// Shading across a round part: dark at its sides, a highlight left of middle.
QLinearGradient roundShade(qreal left, qreal right, QColor base)
{
    QLinearGradient shade(left, 0, right, 0);
    shade.setColorAt(0.0, base.darker(250));
    shade.setColorAt(0.3, base.lighter(190));
    shade.setColorAt(0.55, base);
    shade.setColorAt(1.0, base.darker(300));
    return shade;
}

QPainterPath grilleOutline()
{
    QPainterPath outline;
    outline.moveTo(0, 40);
    // The dome, rows 0 to 40, peaks at column 33: the top centre, where the
    // rays from the loudspeakers end.
    outline.arcTo(QRectF(0, 0, 67, 80), 180, -180);
    outline.lineTo(67, 62);
    outline.quadTo(67, 66, 63, 66);
    outline.lineTo(4, 66);
    outline.quadTo(0, 66, 0, 62);
    outline.closeSubpath();
    return outline;
}

void drawGrille(QPainter &painter)
{
    const QPainterPath outline = grilleOutline();
    QRadialGradient ball(QPointF(24, 22), 48);
    ball.setColorAt(0, QColor(92, 92, 98));
    ball.setColorAt(0.6, QColor(40, 40, 44));
    ball.setColorAt(1, QColor(16, 16, 18));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ball);
    painter.drawPath(outline);

    // The woven mesh.
    painter.save();
    painter.setClipPath(outline);
    painter.setPen(QPen(QColor(150, 150, 156, 110), 0.8));
    for (int step = -80; step < 150; step += 5) {
        painter.drawLine(QPointF(step, 0), QPointF(step + 70, 70));
        painter.drawLine(QPointF(step, 0), QPointF(step - 70, 70));
    }
    painter.restore();
    painter.setPen(QPen(QColor(12, 12, 14), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

void drawRing(QPainter &painter)
{
    painter.setPen(QPen(QColor(60, 70, 58), 0.8));
    painter.setBrush(roundShade(2, 65, QColor(128, 142, 120)));
    painter.drawRoundedRect(QRectF(2, 66, 63, 14), 3, 3);
    painter.setPen(QPen(QColor(200, 214, 192, 150), 0.8));
    painter.drawLine(QPointF(5, 69.5), QPointF(62, 69.5));
}

void drawBodyAndStem(QPainter &painter)
{
    QPainterPath body;
    body.moveTo(4, 80);
    body.lineTo(63, 80);
    body.cubicTo(62, 95, 56, 100, 56, 108); // narrowing to 45 px at row 108
    body.lineTo(56, 140);
    body.quadTo(56, 144, 45, 144);
    body.lineTo(22, 144);
    body.quadTo(11, 144, 11, 140);
    body.lineTo(11, 108);
    body.cubicTo(11, 100, 5, 95, 4, 80);
    body.closeSubpath();
    painter.setPen(QPen(QColor(10, 10, 12), 0.8));
    painter.setBrush(roundShade(4, 63, QColor(48, 48, 54)));
    painter.drawPath(body);

    // The stem, 23 px wide over columns 22 to 44.
    painter.setBrush(roundShade(22, 45, QColor(62, 62, 68)));
    painter.drawRect(QRectF(22, 143, 23, 34));
}

} // namespace

QImage drawMicrophone()
{
    return paintedPicture(pictureSize, Qt::transparent, [](QPainter &painter) {
        drawBodyAndStem(painter);
        drawRing(painter);
        drawGrille(painter);
    });
}

} // namespace pictures

// SPDX-License-Identifier: GPL-3.0-or-later
// A bare cone loudspeaker on white, seen from the front and a little below:
// the black frame and grey cone in the lower part, the magnet with the two
// terminals (where the bench's wires end) on top of it.

#include "canvas.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace pictures {

namespace {

const QPointF coneCentre(75, 92); // the rays to the microphone start here
const QPointF rimCentre(75, 96);

QLinearGradient metalAcross(qreal left, qreal right, QColor dark, QColor light)
{
    QLinearGradient metal(left, 0, right, 0);
    metal.setColorAt(0.0, dark);
    metal.setColorAt(0.35, light);
    metal.setColorAt(0.6, dark.lighter(130));
    metal.setColorAt(1.0, dark);
    return metal;
}

void drawBasketLegs(QPainter &painter)
{
    painter.setPen(QPen(QColor(95, 95, 100), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(24, 78), QPointF(44, 54));
    painter.drawLine(QPointF(126, 78), QPointF(106, 54));
    painter.setPen(QPen(QColor(160, 160, 166), 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(23, 77), QPointF(43, 53));
    painter.drawLine(QPointF(125, 77), QPointF(105, 53));
}

void drawMagnet(QPainter &painter)
{
    // A short cylinder: its side from row 25 to 62, its end face on top.
    painter.setPen(Qt::NoPen);
    painter.setBrush(metalAcross(36, 114, QColor(40, 40, 44), QColor(150, 150, 156)));
    painter.drawRoundedRect(QRectF(36, 25, 78, 40), 6, 6);
    painter.setBrush(metalAcross(36, 114, QColor(70, 70, 76), QColor(185, 185, 190)));
    painter.drawEllipse(QPointF(75, 25), 39, 6);
    painter.setBrush(QColor(30, 30, 34));
    painter.drawEllipse(QPointF(75, 25), 10, 2.2);
    // The plate between the magnet and the frame.
    painter.setBrush(metalAcross(30, 120, QColor(55, 55, 60), QColor(170, 170, 176)));
    painter.drawRoundedRect(QRectF(30, 56, 90, 8), 3, 3);
}

void drawTerminals(QPainter &painter)
{
    painter.setPen(QPen(QColor(80, 55, 30), 0.8));
    painter.setBrush(QColor(176, 128, 72));
    painter.drawRoundedRect(QRectF(62, 43, 26, 10), 2, 2);
    for (const qreal left : {69.0, 79.0}) {
        QLinearGradient tin(left, 0, left + 3, 0);
        tin.setColorAt(0, QColor(150, 150, 150));
        tin.setColorAt(0.5, QColor(245, 245, 245));
        tin.setColorAt(1, QColor(130, 130, 130));
        painter.setPen(QPen(QColor(90, 90, 90), 0.6));
        painter.setBrush(tin);
        painter.drawRoundedRect(QRectF(left, 37, 3.4, 13), 1, 1);
        painter.setBrush(QColor(60, 60, 60));
        painter.drawEllipse(QPointF(left + 1.7, 40), 0.8, 0.8);
    }
}

void drawFrameAndCone(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    // The stamped frame with its mounting holes.
    painter.setBrush(QColor(22, 22, 24));
    painter.drawEllipse(rimCentre, 73, 30.5);
    painter.setBrush(QColor(58, 58, 62));
    for (const QPointF hole : {QPointF(10, 96), QPointF(140, 96), QPointF(40, 72), QPointF(110, 72)})
        painter.drawEllipse(hole, 2.6, 1.6);

    // The rubber surround.
    QRadialGradient surround(rimCentre, 64);
    surround.setColorAt(0.80, QColor(35, 35, 38));
    surround.setColorAt(0.92, QColor(92, 92, 98));
    surround.setColorAt(1.0, QColor(28, 28, 30));
    painter.setBrush(surround);
    painter.drawEllipse(rimCentre, 64, 26);

    // The paper cone, brighter towards its centre.
    QRadialGradient cone(coneCentre, 56);
    cone.setColorAt(0.0, QColor(120, 120, 124));
    cone.setColorAt(0.35, QColor(168, 168, 172));
    cone.setColorAt(0.8, QColor(128, 128, 132));
    cone.setColorAt(1.0, QColor(96, 96, 100));
    painter.setBrush(cone);
    painter.drawEllipse(QPointF(75, 95), 56, 22);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(140, 140, 146, 160), 0.8));
    for (const qreal scale : {0.78, 0.56})
        painter.drawEllipse(QPointF(75, 94), 56 * scale, 22 * scale);

    // The dust cap over the voice coil.
    QRadialGradient cap(coneCentre - QPointF(3, 2), 14);
    cap.setColorAt(0, QColor(190, 190, 194));
    cap.setColorAt(1, QColor(70, 70, 74));
    painter.setPen(QPen(QColor(55, 55, 58), 0.8));
    painter.setBrush(cap);
    painter.drawEllipse(coneCentre, 13, 6.5);
}

} // namespace

QImage drawLoudspeaker()
{
    return paintedPicture(QSize(150, 150), Qt::white, [](QPainter &painter) {
        drawBasketLegs(painter);
        drawMagnet(painter);
        drawTerminals(painter);
        drawFrameAndCone(painter);
    });
}

} // namespace pictures

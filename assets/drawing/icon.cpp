// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon: a stylised head-and-shoulders portrait on a dark
// background inside a thin light frame. It shows nobody in particular.

#include "canvas.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace pictures {

namespace {

// Paints a 48 x 48 portrait in layers from back to front: background, shoulders, head, then frame.
// The layers share only the painter, and each covers what lies below it, so their order matters.
// Coordinates are final pixels, with no scaling step.
void drawBackground(QPainter &painter)
{
    QRadialGradient dark(QPointF(24, 20), 34);
    dark.setColorAt(0, QColor(58, 66, 86));
    dark.setColorAt(1, QColor(14, 16, 24));
    painter.fillRect(QRect(0, 0, 48, 48), dark);
}

void drawShoulders(QPainter &painter)
{
    QPainterPath jacket;
    jacket.moveTo(5, 48);
    jacket.cubicTo(5, 38, 12, 34, 20, 33);
    jacket.lineTo(28, 33);
    jacket.cubicTo(36, 34, 43, 38, 43, 48);
    jacket.closeSubpath();
    QLinearGradient cloth(5, 0, 43, 0);
    cloth.setColorAt(0, QColor(30, 44, 78));
    // The lightest fold lies at 0.4 of the width, x = 5 + 0.4 * 38 = 20.2, left of the middle.
    cloth.setColorAt(0.4, QColor(70, 92, 140));
    cloth.setColorAt(1, QColor(24, 34, 62));
    painter.setPen(Qt::NoPen);
    painter.setBrush(cloth);
    painter.drawPath(jacket);

    // The shirt collar showing in the opening of the jacket.
    QPainterPath collar;
    collar.moveTo(19.5, 33);
    collar.lineTo(24, 42);
    collar.lineTo(28.5, 33);
    collar.closeSubpath();
    painter.setBrush(QColor(232, 234, 238));
    painter.drawPath(collar);
}

void drawHead(QPainter &painter)
{
    const QColor skin(226, 182, 148);
    painter.setPen(Qt::NoPen);
    painter.setBrush(skin.darker(115));
    // Neck and ears come before the face, which spans x 16 to 32 and y 9 to 29 and so hides the
    // neck's top and the ears' inner halves.
    painter.drawRect(QRectF(21, 26, 6, 8)); // the neck
    painter.drawEllipse(QPointF(16.2, 20), 1.6, 2.6); // the ears
    painter.drawEllipse(QPointF(31.8, 20), 1.6, 2.6);

    // Centred up and to the left of the face's own centre (24, 19), so the light seems to fall
    // from there.
    QRadialGradient face(QPointF(22, 18), 12);
    face.setColorAt(0, skin.lighter(110));
    face.setColorAt(1, skin.darker(118));
    painter.setBrush(face);
    painter.drawEllipse(QPointF(24, 19), 8, 10);

    QPainterPath hair;
    hair.moveTo(15.5, 19);
    hair.cubicTo(14, 7, 34, 5, 32.5, 19);
    hair.cubicTo(31, 13, 26, 11.5, 20, 13);
    // Back at the starting point, so the outline closes itself: the first curve is the crown, the
    // other two the hairline.
    hair.cubicTo(17.5, 14, 16.5, 16, 15.5, 19);
    painter.setBrush(QColor(70, 46, 30));
    painter.drawPath(hair);

    painter.setBrush(QColor(50, 38, 34));
    painter.drawEllipse(QPointF(21, 19.5), 0.9, 0.9);
    painter.drawEllipse(QPointF(27, 19.5), 0.9, 0.9);
    painter.setPen(QPen(QColor(160, 90, 80), 0.8));
    painter.drawLine(QPointF(22, 24.5), QPointF(26, 24.5));
}

void drawFrame(QPainter &painter)
{
    painter.setPen(QPen(QColor(214, 216, 222), 1));
    painter.setBrush(Qt::NoBrush);
    // A 1 px pen centred on 1.5 and 46.5 fills pixels 1 and 46 exactly, so antialiasing does not
    // blur the frame.
    painter.drawRect(QRectF(1.5, 1.5, 45, 45));
}

} // namespace

QImage drawIcon()
{
    return paintedPicture(QSize(48, 48), Qt::black, [](QPainter &painter) {
        drawBackground(painter);
        // Keeps the figure to pixels 2 to 45, just inside the frame; the jacket's path runs down
        // to y = 48 and is cut here.
        painter.setClipRect(QRect(2, 2, 44, 44));
        drawShoulders(painter);
        drawHead(painter);
        // The frame lies outside the clip and would vanish if clipping stayed on.
        painter.setClipping(false);
        drawFrame(painter);
    });
}

} // namespace pictures

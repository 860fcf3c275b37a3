// SPDX-License-Identifier: GPL-3.0-or-later
// The front of the sound generator: a grey case with its name along the top
// (drawn from the name's text, so that it follows the lab's language),
// the trace screen in a white bezel on the left, the level screen on the right
// and a plain lower band where the window places the caption and buttons.

#include "canvas.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace pictures {

namespace {

const QSize pictureSize(350, 190);
const QColor screenColour(53, 52, 58);
const QColor lowerBandGrey(148, 148, 148);
constexpr int lowerBandTop = 156;

// Inclusive pixel rectangles, as the window's controls are placed on them.
QRect pixels(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void drawCase(QPainter &painter)
{
    // The case leaves a white margin at the left, top and right and runs off
    // the bottom edge, so only its upper corners are rounded. The side
    // margins are 2 px, the width of the bench's wires that end in them.
    const QRectF body(2, 3, 346, 200);
    QLinearGradient shade(0, body.top(), 0, lowerBandTop);
    shade.setColorAt(0.0, QColor(122, 122, 124));
    shade.setColorAt(0.12, QColor(135, 135, 137));
    shade.setColorAt(0.16, QColor(166, 166, 168));
    shade.setColorAt(0.55, QColor(178, 178, 180));
    shade.setColorAt(1.0, QColor(158, 158, 160));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(body, 9, 9);

    // A fine seam under the name band.
    painter.fillRect(QRectF(3, 24, 344, 1), QColor(112, 112, 114));
    painter.fillRect(QRectF(3, 25, 344, 1), QColor(190, 190, 192));

    painter.fillRect(pixels(2, lowerBandTop, 347, pictureSize.height() - 1), lowerBandGrey);
}

void drawScrew(QPainter &painter, QPointF centre)
{
    QRadialGradient metal(centre - QPointF(1, 1), 4);
    metal.setColorAt(0, QColor(225, 225, 225));
    metal.setColorAt(1, QColor(110, 110, 112));
    painter.setPen(QPen(QColor(90, 90, 92), 0.8));
    painter.setBrush(metal);
    painter.drawEllipse(centre, 3.2, 3.2);
    painter.drawLine(centre - QPointF(2, -2), centre + QPointF(2, -2));
}

void drawName(QPainter &painter, const QString &name)
{
    const QPainterPath letters = textFilling(name,
                                             letteringFont(40, QFont::Bold),
                                             QRectF(21, 7, 176, 14));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 70, 74));
    painter.drawPath(letters.translated(0.7, 0.7));
    painter.setBrush(QColor(238, 238, 232));
    painter.drawPath(letters);
}

void drawTraceScreen(QPainter &painter)
{
    const QRectF bezel(18, 27, 179, 129);
    painter.setPen(QPen(QColor(120, 120, 124), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(bezel.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

    // A shadow line where the glass sits in the bezel.
    painter.fillRect(pixels(26, 36, 187, 146), QColor(150, 150, 156));
    painter.fillRect(pixels(27, 37, 186, 145), screenColour);
}

void drawLevelScreen(QPainter &painter)
{
    painter.fillRect(pixels(207, 28, 333, lowerBandTop - 1), QColor(214, 214, 218));
    painter.fillRect(pixels(208, 29, 332, lowerBandTop - 1), QColor(104, 104, 110));
    painter.fillRect(pixels(209, 30, 331, 155), screenColour);
}

} // namespace

QImage drawGeneratorFront(const QString &name)
{
    return paintedPicture(pictureSize, Qt::white, [&](QPainter &painter) {
        drawCase(painter);
        drawScrew(painter, QPointF(11, 14));
        drawScrew(painter, QPointF(338, 14));
        drawName(painter, name);
        drawTraceScreen(painter);
        drawLevelScreen(painter);
    });
}

} // namespace pictures

// SPDX-License-Identifier: GPL-3.0-or-later
// The title lettering, the lab's name in two lines of heavy letters,
// shaded from mid blue at the top of each line through deep blue to light
// blue at the bottom, which makes them look glossy. The background is
// transparent.

#include "canvas.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace pictures {

namespace {

void drawGlossyLine(QPainter &painter, const QString &text, const QRectF &rows)
{
    const FittedText letters = textSpanningRows(text, letteringFont(40, QFont::Bold), rows);
    // Shaded from the top of the line to its baseline; descenders stay light.
    QLinearGradient gloss(0, rows.top(), 0, letters.baseline);
    gloss.setColorAt(0.0, QColor(58, 112, 214));
    gloss.setColorAt(0.48, QColor(8, 28, 132));
    gloss.setColorAt(0.56, QColor(14, 44, 160));
    gloss.setColorAt(1.0, QColor(138, 184, 246));
    painter.setPen(QPen(QColor(6, 18, 92), 0.8));
    painter.setBrush(gloss);
    painter.drawPath(letters.outline);
}

} // namespace

QImage drawTitleLettering(const QString &firstLine, const QString &secondLine)
{
    return paintedPicture(QSize(293, 80), Qt::transparent, [&](QPainter &painter) {
        drawGlossyLine(painter, firstLine, QRectF(0.5, 0.5, 292, 35));
        drawGlossyLine(painter, secondLine, QRectF(0.5, 51.5, 292, 28));
    });
}

} // namespace pictures

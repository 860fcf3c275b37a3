#pragma once
// Helpers shared by the picture drawings: a blank picture to paint on, the
// lettering font and text outlines fitted into a box.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

namespace pictures {

// A picture of the given size filled with `background`; Qt::transparent
// leaves it fully transparent.
QImage blankPicture(QSize size, QColor background);

// The picture as it is stored: 32-bit RGB for an opaque picture, ARGB for one
// with transparent parts, so that the PNG carries alpha only where needed.
QImage storedPicture(const QImage &painted, bool hasTransparency);

// Liberation Sans, the face "Arial" resolves to on the target systems.
QFont letteringFont(int pixelSize, QFont::Weight weight);

// The outline of `text` scaled so that its ink fills `box` exactly
// (horizontally and vertically).
QPainterPath textFilling(const QString &text, const QFont &font, const QRectF &box);

struct FittedText {
    QPainterPath outline;
    qreal baseline; // the row the letters stand on, below it only descenders
};

// The outline of `text` scaled evenly so that its ink spans the rows of `box`,
// placed at the box's left edge; narrowed if it would run past the box's
// right edge.
FittedText textSpanningRows(const QString &text, const QFont &font, const QRectF &box);

} // namespace pictures

// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <functional>

class QPainter;

namespace pictures {

// A picture of `size` on `background`, painted by `paint` with antialiasing.
// On a transparent background it keeps its alpha channel; on an opaque one it
// is stored as plain RGB, so the PNG carries alpha only where it is needed.
QImage paintedPicture(QSize size, QColor background, const std::function<void(QPainter &)> &paint);

// Liberation Sans, the face "Arial" resolves to on the target systems.
QFont letteringFont(int pixelSize, QFont::Weight weight);

// Whether the lettering font is installed (and not replaced by a fallback),
// so the lettering comes out as committed.
bool letteringFontInstalled();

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

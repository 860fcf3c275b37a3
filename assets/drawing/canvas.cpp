// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include <QFontInfo>
#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace pictures {

// Renders pictures through a caller's paint callback and turns text into outlines that fit a box.
// Painting uses premultiplied ARGB, and the background's alpha alone picks the format returned.
// Both text fits measure the ink of an outline laid at the origin and divide by its size, so the
// text must have ink.
QImage paintedPicture(QSize size, QColor background, const std::function<void(QPainter &)> &paint)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    // The painter has to finish before the picture is read for conversion.
    painter.end();
    const bool transparentParts = background.alpha() < 255;
    return picture.convertToFormat(transparentParts ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QFont letteringFont(int pixelSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

bool letteringFontInstalled()
{
    const QFont font = letteringFont(16, QFont::Bold);
    // QFontInfo reports the face actually matched, so a fallback shows up as a different family
    // name.
    return QFontInfo(font).family() == font.family();
}

static QPainterPath rawText(const QString &text, const QFont &font)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

QPainterPath textFilling(const QString &text, const QFont &font, const QRectF &box)
{
    const QPainterPath path = rawText(text, font);
    const QRectF ink = path.boundingRect();
    QTransform fit;
    fit.translate(box.left(), box.top());
    fit.scale(box.width() / ink.width(), box.height() / ink.height());
    // Transforms apply last to first: ink to the origin, then scaling, then the move to the box.
    fit.translate(-ink.left(), -ink.top());
    return fit.map(path);
}

FittedText textSpanningRows(const QString &text, const QFont &font, const QRectF &box)
{
    const QPainterPath path = rawText(text, font);
    const QRectF ink = path.boundingRect();
    const qreal scale = box.height() / ink.height();
    // Ink of 400 x 20 in a 292 x 35 box scales by 1.75 to 700 wide, so it is squeezed by 292 /
    // 700, about 0.42; shorter text keeps 1.0.
    const qreal squeeze = std::min(1.0, box.width() / (ink.width() * scale));
    QTransform fit;
    fit.translate(box.left(), box.top());
    fit.scale(scale * squeeze, scale);
    fit.translate(-ink.left(), -ink.top());
    // The raw outline stands on y = 0.
    return {fit.map(path), fit.map(QPointF(0, 0)).y()};
}

} // namespace pictures

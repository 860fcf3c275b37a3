/*
 * Builds small flat pictures of fixed size. Each starts as an ARGB image filled with one colour,
 * and some then get rectangles, text or a circle painted on top.
 */
#include "pictures.h"

#include <QPainter>

namespace pictures {

static QImage filled(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}

QImage drawLoudspeaker() { return filled(150, 150, Qt::white); }
QImage drawGeneratorFront()
{
    QImage img = filled(350, 190, QColor(148, 148, 148));
    QPainter p(&img);
    // Covers columns 27 to 186 and rows 37 to 145.
    p.fillRect(27, 37, 160, 109, QColor(53, 52, 58));
    p.fillRect(209, 30, 123, 126, QColor(53, 52, 58));
    return img;
}
QImage drawMicrophone()
{
    QImage img = filled(67, 177, Qt::transparent);
    QPainter p(&img);
    // The three blocks stack without gaps, at rows 0, 108 and 144, and share the centre x = 33.5.
    p.fillRect(0, 0, 67, 108, QColor(40, 40, 40));
    p.fillRect(11, 108, 45, 36, QColor(30, 30, 30));
    p.fillRect(22, 144, 23, 33, QColor(60, 60, 60));
    return img;
}
QImage drawTitleLettering()
{
    QImage img = filled(293, 80, Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(20, 40, 160));
    // The y given to drawText is the baseline, so the letters rise above row 30.
    p.drawText(0, 30, "Интерференция");
    p.drawText(0, 75, "звуковых волн");
    return img;
}
QImage drawWaveDiagram()
{
    QImage img = filled(500, 139, Qt::white);
    QPainter p(&img);
    p.setBrush(Qt::red);
    p.drawEllipse(QPoint(161, 69), 6, 6);
    return img;
}
QImage drawIcon() { return filled(48, 48, QColor(30, 30, 40)); }

} // namespace pictures

// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/sunkenBevel.h"

#include <QPainter>

// Draws four edge lines in the palette's colours and fills nothing, so the inside is left
// untouched.
SunkenBevel::SunkenBevel(QWidget *parent)
    : QWidget(parent)
{
}

void SunkenBevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect box = rect();
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    // Drawn second, so Light takes the shared top-right and bottom-left corners.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
}

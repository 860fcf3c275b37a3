// SPDX-License-Identifier: GPL-3.0-or-later
#include "rectangleShape.h"

#include <QPainter>
#include <QPen>

RectangleShape::RectangleShape(QColor outline, int penWidth, QWidget *parent)
    : QWidget(parent)
    , m_outline(outline)
    , m_penWidth(penWidth)
{
}

void RectangleShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // A pen of width w centred on a line half a pen inside the edges covers
    // exactly the outer w pixels; a 3 px wire with a 2 px pen is all outline.
    const qreal half = m_penWidth / 2.0;
    painter.setPen(QPen(m_outline, m_penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

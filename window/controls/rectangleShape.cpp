// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/rectangleShape.h"

#include <QPainter>

#include <algorithm>

RectangleShape::RectangleShape(QColor outline, int penWidth, QWidget *parent)
    : QWidget(parent)
    , m_outline(outline)
    , m_penWidth(penWidth)
{
    // Not marked opaque, though it is: the bench works out its opaque
    // controls afresh at every microphone move, and sixteen more wires in
    // that sum cost more than painting the little beneath them.
}

void RectangleShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The outline is the outer pen-width pixels on each side, filled as four
    // rectangles: a stroked pen costs far more for the same pixels, and the
    // wires it draws lie under every ray a microphone move repaints.
    const QRect box = rect();
    const int w = std::min({m_penWidth, box.width(), box.height()});
    painter.fillRect(box.adjusted(w, w, -w, -w), Qt::white);
    painter.fillRect(QRect(box.left(), box.top(), box.width(), w), m_outline);
    painter.fillRect(QRect(box.left(), box.bottom() - w + 1, box.width(), w), m_outline);
    painter.fillRect(QRect(box.left(), box.top() + w, w, box.height() - 2 * w), m_outline);
    painter.fillRect(QRect(box.right() - w + 1, box.top() + w, w, box.height() - 2 * w), m_outline);
}

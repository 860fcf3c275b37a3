// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/groupBox.h"

#include <QPainter>

GroupBox::GroupBox(Frame frame, QWidget *parent)
    : QWidget(parent)
    , m_frame(frame)
{
}

namespace {

// The pixels QPainter::drawRect(box) gives with a one-pixel pen, filled as
// four lines: a stroke runs the whole frame whatever small part is repainted.
void drawOutline(QPainter &painter, QRect box, const QColor &colour)
{
    const QRect outline(box.topLeft(), box.size() + QSize(1, 1));
    painter.fillRect(QRect(outline.left(), outline.top(), outline.width(), 1), colour);
    painter.fillRect(QRect(outline.left(), outline.bottom(), outline.width(), 1), colour);
    painter.fillRect(QRect(outline.left(), outline.top(), 1, outline.height()), colour);
    painter.fillRect(QRect(outline.right(), outline.top(), 1, outline.height()), colour);
}

} // namespace

void GroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The frame's top runs where a caption's middle would stand.
    const QRect box = rect().adjusted(0, 6, -1, -1);
    if (m_frame == Frame::Flat) {
        drawOutline(painter, box, palette().color(QPalette::Mid));
        return;
    }
    drawOutline(painter, box.translated(1, 1), palette().color(QPalette::Light));
    drawOutline(painter, box.adjusted(0, 0, -1, -1), palette().color(QPalette::Dark));
}

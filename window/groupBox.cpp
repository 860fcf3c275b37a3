// SPDX-License-Identifier: GPL-3.0-or-later
#include "groupBox.h"

#include <QPainter>

GroupBox::GroupBox(Frame frame, QWidget *parent)
    : QWidget(parent)
    , m_frame(frame)
{
}

void GroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The frame's top runs where a caption's middle would stand.
    const QRect box = rect().adjusted(0, 6, -1, -1);
    if (m_frame == Frame::Flat) {
        painter.setPen(palette().color(QPalette::Mid));
        // The outline reaches one pixel past the rectangle's width and height, so a widget 100
        // pixels wide, with a box 99 wide, is framed on columns 0 to 99.
        painter.drawRect(box);
        return;
    }
    // Light goes first, so that the dark outline wins where the two cross.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.translated(1, 1));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}

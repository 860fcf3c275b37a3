// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictureBox.h"

#include "paintBands.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Stops at the first pixel that is not fully opaque, so only an opaque picture costs a full scan.
bool fullyOpaque(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 255)
                return false;
    return true;
}

} // namespace

PictureBox::PictureBox(const QString &resourcePath, QWidget *parent)
    : QWidget(parent)
    , m_picture(QImage(resourcePath).convertToFormat(QImage::Format_ARGB32_Premultiplied))
{
    // The widget takes the picture's size, so widget and picture coordinates are the same.
    resize(m_picture.size());
    // An opaque picture covers what lies beneath it, which then need not be
    // painted first; it is also copied faster without an alpha channel.
    if (fullyOpaque(m_picture)) {
        m_picture.convertTo(QImage::Format_RGB32);
        // This promises Qt that paintEvent() covers every pixel it is asked for. That holds while
        // the widget is no larger than the picture.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
}

PictureBox::PictureBox(QSize surface, QWidget *parent)
    : QWidget(parent)
    , m_picture(surface, QImage::Format_ARGB32_Premultiplied)
{
    // A QImage made from a size alone has undefined pixels, so it must be cleared before the first
    // paint.
    m_picture.fill(Qt::transparent);
    resize(surface);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The picture lies at the widget's origin, so each band serves as both source and target
    // rectangle.
    forEachBand(event->rect() & m_picture.rect(), [&](QRect band) { painter.drawImage(band.topLeft(), m_picture, band); });
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->position().toPoint());
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    // Without mouse tracking, moves arrive only while a button is held, and the position may then
    // lie outside the widget, even below zero.
    emit mouseMove(event->position().toPoint());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseUp(event->position().toPoint());
}

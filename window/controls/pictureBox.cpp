// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/pictureBox.h"

#include "controls/paintBands.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

// Read row by row: pixel() by pixel costs a call each, and the lab's
// pictures are checked as the window is made.
bool fullyOpaque(const QImage &picture)
{
    if (!picture.hasAlphaChannel())
        return true;
    // Premultiplied or not, the alpha is the same.
    const bool argbAlready =
        picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage argb = argbAlready ? picture : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        if (!std::all_of(row, row + argb.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

// The smallest rectangle holding every pixel that differs; empty if none.
QRect changedArea(const QImage &before, const QImage &after)
{
    if (before.size() != after.size() || before.format() != after.format() || after.depth() != 32)
        return after.rect();
    QRect changed;
    const std::size_t bytes = sizeof(QRgb) * std::size_t(after.width());
    for (int y = 0; y < after.height(); ++y) {
        const auto *was = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *now = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        if (std::memcmp(was, now, bytes) == 0)
            continue;
        int left = 0, right = after.width() - 1;
        while (was[left] == now[left])
            ++left;
        while (was[right] == now[right])
            --right;
        changed |= QRect(left, y, right - left + 1, 1);
    }
    return changed;
}

} // namespace

PictureBox::PictureBox(const QImage &picture, QWidget *parent)
    : QWidget(parent)
{
    // An opaque picture covers what lies beneath it, which then need not be
    // painted first; it is also copied faster without an alpha channel.
    const bool opaque = fullyOpaque(picture);
    m_picture = picture.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    resize(m_picture.size());
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

PictureBox::PictureBox(QSize surface, QWidget *parent)
    : QWidget(parent)
    , m_picture(surface, QImage::Format_ARGB32_Premultiplied)
{
    m_picture.fill(Qt::transparent);
    resize(surface);
}

void PictureBox::showPicture(const QImage &picture)
{
    const QRect changed = changedArea(m_picture, picture);
    m_picture = picture;
    setAttribute(Qt::WA_OpaquePaintEvent, !picture.hasAlphaChannel());
    update(changed);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    forEachBand(event->rect() & m_picture.rect(), [&](QRect band) { painter.drawImage(band.topLeft(), m_picture, band); });
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->position().toPoint());
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove(event->position().toPoint());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseUp(event->position().toPoint());
}

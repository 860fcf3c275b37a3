#include "pictureBox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(const QString &resourcePath, QWidget *parent)
    : QWidget(parent)
    , m_picture(QImage(resourcePath).convertToFormat(QImage::Format_ARGB32_Premultiplied))
{
    resize(m_picture.size());
}

PictureBox::PictureBox(QSize surface, QWidget *parent)
    : QWidget(parent)
    , m_picture(surface, QImage::Format_ARGB32_Premultiplied)
{
    m_picture.fill(Qt::transparent);
    resize(surface);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(0, 0, m_picture);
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

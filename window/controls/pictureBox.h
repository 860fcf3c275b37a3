// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image control: shows its picture at the picture's own size from the
// top-left corner, without stretching. The picture persists: code may draw
// into it and then call update(), and the control repaints it by itself.
// Transparent parts of the picture let the parent show through.

#include <QImage>
#include <QWidget>

class PictureBox : public QWidget
{
    Q_OBJECT

public:
    // Shows the picture, sized to it.
    PictureBox(const QImage &picture, QWidget *parent);
    // A drawing surface of the given size that shows nothing until drawn into.
    PictureBox(QSize surface, QWidget *parent);

    QImage &picture() { return m_picture; }
    // Shows a whole new picture of the same size, repainting only the pixels
    // that differ from the one shown. A picture without an alpha channel
    // covers what lies beneath, which is then no longer painted first.
    void showPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

signals:
    // Mouse X and Y relative to the control; the press grabs the mouse until
    // the release, so moves and the release arrive here even off the control.
    void mouseDown(QPoint position);
    void mouseMove(QPoint position);
    void mouseUp(QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
};

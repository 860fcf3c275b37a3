// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rectangle with a white fill and an outline of the given colour and pen
// width, the outline kept inside the control's bounds.

#include <QColor>
#include <QWidget>

class RectangleShape : public QWidget
{
    Q_OBJECT

public:
    RectangleShape(QColor outline, int penWidth, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_outline;
    int m_penWidth;
};

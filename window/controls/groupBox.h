// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A group box without a caption: a frame just inside its edges, the inside
// showing its parent. Children are placed from its outer corner, frame
// included. The frame is etched (a shadow line with a highlight line beside
// it), or a single plain line for a flat box.

#include <QWidget>

class GroupBox : public QWidget
{
    Q_OBJECT

public:
    enum class Frame { Etched, Flat };

    GroupBox(Frame frame, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Frame m_frame;
};

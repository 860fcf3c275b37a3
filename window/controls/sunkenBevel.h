// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sunken box: shadow on the top and left edges, highlight on the bottom and
// right, the inside left as the parent draws it. The bench's rail is one.

#include <QWidget>

class SunkenBevel : public QWidget
{
    Q_OBJECT

public:
    explicit SunkenBevel(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arrow keys of a row of choice buttons, as in any radio group: ← and ↑
// go to the previous button, → and ↓ to the next (round the ends), and the
// button reached is chosen. Tab still goes through the window's own order.

#include <QObject>
#include <QVector>

class QPushButton;

class ChoiceGroupKeys : public QObject
{
    Q_OBJECT

public:
    // The buttons in the order the arrows walk; the object lives with the
    // first of them.
    explicit ChoiceGroupKeys(QVector<QPushButton *> buttons);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QVector<QPushButton *> m_buttons;
};

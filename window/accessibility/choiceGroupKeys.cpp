// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/choiceGroupKeys.h"

#include <QKeyEvent>
#include <QPushButton>

// Moves focus and choice through a row of buttons by arrow key. The constructor filters each
// button's events, and eventFilter swallows the arrows it handles. The list must not be empty, as
// its first button becomes the parent.
ChoiceGroupKeys::ChoiceGroupKeys(QVector<QPushButton *> buttons)
    : QObject(buttons.front())
    , m_buttons(std::move(buttons))
{
    for (QPushButton *button : m_buttons)
        button->installEventFilter(this);
}

bool ChoiceGroupKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Arrows on the keypad carry this modifier; any other leaves the key to the button.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    int step;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    default:
        return false;
    }
    const auto count = m_buttons.size();
    const auto here = m_buttons.indexOf(static_cast<QPushButton *>(watched));
    // Adding count keeps the remainder from going negative: of three, from 0 back gives (0 - 1 +
    // 3) % 3 = 2.
    QPushButton *next = m_buttons[(here + step + count) % count];
    // Focus first, so a reader presents the button and then its choice.
    next->setFocus(Qt::OtherFocusReason);
    next->click();
    return true;
}

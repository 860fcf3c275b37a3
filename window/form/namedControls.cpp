// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/namedControls.h"

#include <QPushButton>

// The lookup goes through all descendants, not just direct children, and gives null when no button
// bears that name, so a caller has to allow for that.
QPushButton *namedButton(const QWidget &parent, std::string_view name)
{
    return parent.findChild<QPushButton *>(QString::fromLatin1(name.data(), qsizetype(name.size())));
}

void stackInOrder(QWidget *parent, std::initializer_list<const char *> bottomToTop)
{
    for (const char *name : bottomToTop)
        if (auto *control = parent->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly))
            control->raise();
}

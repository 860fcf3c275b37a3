// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab's short title: the title of its message boxes and the name a
// screen reader gives the program. (The program's own name, "interference",
// is the window class that docks match to the launcher.)

#include <QCoreApplication>
#include <QString>

inline constexpr char kLabTitle[] = QT_TRANSLATE_NOOP("TForm1", "Интерференция звуковых волн");

// The title in the lab's language.
inline QString labTitle()
{
    return QCoreApplication::translate("TForm1", kLabTitle);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphicalSession.h"

#include <QtGlobal>

#include <cstdio>

namespace platform {

// Judges by the environment alone and opens no connection, so it needs no application object. One
// non-empty variable of the three is enough; one set to an empty string counts as unset.
bool graphicalSessionAvailable()
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    return false;
}

int reportNoGraphicalSession()
{
    std::fputs("interference: нужен графический сеанс (X11 или Wayland), запустите программу с рабочего стола"
               " / a graphical session (X11 or Wayland) is needed, start the program from the desktop\n",
               stderr);
    return 1;
}

} // namespace platform

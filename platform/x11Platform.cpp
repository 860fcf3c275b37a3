// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11Platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

// Sets QT_QPA_PLATFORM from the display variables and leaves a value already given alone; with
// neither display variable set, the choice stays with Qt.
void preferX11Platform()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
    else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("wayland"));
}

} // namespace platform

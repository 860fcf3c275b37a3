/*
 * Puts a platform choice for Qt into the process environment, leaving a non-empty one already
 * there untouched.
 */
#include "x11Platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

void preferX11Platform()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "nullDisplayMode.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

// Asks Qt for a screen only once a QGuiApplication exists: the cast gives null for no application
// and for a plain QCoreApplication. No screen means no size either. Sizes are in Qt's
// device-independent pixels.
std::optional<ScreenSize> NullDisplayMode::currentSize()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return std::nullopt;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const QSize size = screen->size();
    return ScreenSize{static_cast<uint16_t>(size.width()), static_cast<uint16_t>(size.height())};
}

bool NullDisplayMode::setSize(ScreenSize)
{
    return false;
}

} // namespace platform

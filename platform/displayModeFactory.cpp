// SPDX-License-Identifier: GPL-3.0-or-later
#include "displayModeFactory.h"

#include "nullDisplayMode.h"
#include "xrandrDisplayMode.h"

#include <QGuiApplication>

namespace platform {

// Tries XRandR only under Qt's xcb platform; when that does not open, the null display takes its
// place, so the caller always gets an object.
std::unique_ptr<DisplayMode> createDisplayMode()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto xrandr = XrandrDisplayMode::open())
            return xrandr;
    }
    return std::make_unique<NullDisplayMode>();
}

} // namespace platform

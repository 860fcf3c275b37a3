// SPDX-License-Identifier: GPL-3.0-or-later
#include "displayModeFactory.h"

#include "nullDisplayMode.h"
#include "xrandrDisplayMode.h"

#include <QGuiApplication>

#include <utility>

namespace platform {

// Uses Xrandr only when Qt runs on xcb, and the null mode otherwise or when Xrandr gives none.
std::unique_ptr<DisplayMode> createDisplayMode(X11Connection x11)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // A given connection that fails is not followed by open().
        if (auto xrandr = x11 ? XrandrDisplayMode::on(std::move(x11)) : XrandrDisplayMode::open())
            return xrandr;
    }
    return std::make_unique<NullDisplayMode>();
}

} // namespace platform

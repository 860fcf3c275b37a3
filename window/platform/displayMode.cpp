/*
 * Supplies size-only defaults for DisplayMode's whole-mode calls and picks the implementation:
 * xrandr when Qt runs on xcb and open() yields an object, otherwise the null one.
 */
#include "displayMode.h"

#include "nullDisplayMode.h"
#include "xrandrDisplayMode.h"

#include <QGuiApplication>

namespace platform {

std::optional<VideoMode> DisplayMode::currentMode()
{
    if (const auto size = currentSize())
        return VideoMode{*size, 0};
    return std::nullopt;
}

bool DisplayMode::setMode(VideoMode mode)
{
    return setSize(mode.size);
}

std::unique_ptr<DisplayMode> createDisplayMode()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto xrandr = XrandrDisplayMode::open())
            return xrandr;
    }
    return std::make_unique<NullDisplayMode>();
}

} // namespace platform

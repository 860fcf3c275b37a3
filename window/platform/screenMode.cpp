#include "screenMode.h"

#include "serviceSlot.h"

namespace platform {
namespace {

ServiceSlot<DisplayMode> &displayModeSlot()
{
    static ServiceSlot<DisplayMode> slot(&createDisplayMode);
    return slot;
}

} // namespace

DisplayMode &displayMode()
{
    return displayModeSlot().get();
}

std::unique_ptr<DisplayMode> installDisplayMode(std::unique_ptr<DisplayMode> mode)
{
    return displayModeSlot().install(std::move(mode));
}

ScreenSize currentScreenSize()
{
    return displayMode().currentSize().value_or(ScreenSize{});
}

bool SetScreenMode(uint16_t width, uint16_t height)
{
    if (width == 0 || height == 0)
        return false;
    return displayMode().setSize({width, height});
}

} // namespace platform

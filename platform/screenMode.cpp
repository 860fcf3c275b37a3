// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenMode.h"

#include "modeKeeper.h"

namespace platform {

ScreenSize currentScreenSize(DisplayMode &display)
{
    return display.currentSize().value_or(ScreenSize{});
}

bool SetScreenMode(DisplayMode &display, uint16_t width, uint16_t height)
{
    if (width == 0 || height == 0)
        return false;
    return display.setSize({width, height});
}

ScreenMode::ScreenMode(std::unique_ptr<DisplayMode> display)
    : display_(std::move(display))
{
}

bool ScreenMode::putBack(VideoMode mode)
{
    return display_->setMode(mode) || display_->setSize(mode.size);
}

void ScreenMode::saveScreenMode()
{
    saved_ = modeKeeper::takeLeftBehind();
    if (saved_)
        putBack(*saved_);
    else
        saved_ = display_->currentMode();
}

bool ScreenMode::switchScreenMode(uint16_t width, uint16_t height)
{
    if (leaveAlone_ || !saved_ || switched_)
        return false;
    modeKeeper::keep(*saved_);
    switched_ = SetScreenMode(*display_, width, height);
    if (!switched_)
        modeKeeper::release();
    return switched_;
}

void ScreenMode::restoreScreenMode()
{
    if (!switched_)
        return;
    putBack(*saved_);
    switched_ = false;
    modeKeeper::release();
}

} // namespace platform

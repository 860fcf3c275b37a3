// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenMode.h"

#include "modeKeeper.h"
#include "notice.h"

#include <string>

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
    if (leaveAlone_)
        return;
    // A mode the screen does not offer (a record from before a projector was
    // plugged in, or a planted one) is refused; either way the original is
    // what the screen runs now.
    if (const auto leftBehind = modeKeeper::takeLeftBehind())
        putBack(*leftBehind);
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
    if (!putBack(*saved_)) {
        // The watchdog and the record stay, for the watchdog at the end or
        // the next start to try again.
        if (!failureSaid_) {
            const std::string mode = std::to_string(saved_->size.width) + "x" + std::to_string(saved_->size.height);
            notice("не удалось вернуть режим экрана " + mode, "could not put the display mode " + mode + " back");
        }
        failureSaid_ = true;
        return;
    }
    switched_ = false;
    modeKeeper::release();
}

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab's run at its own display size, on one display-mode object.

#include "displayMode.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

// The display size to restore at the end; 0 x 0 when it cannot be read.
ScreenSize currentScreenSize(DisplayMode &display);

// Switches the display to width x height. False when it could not; a zero
// size (one that was never read) is refused without touching the display.
bool SetScreenMode(DisplayMode &display, uint16_t width, uint16_t height);

// Switches the display for the lab's run and puts its original mode back at
// the end, in three steps:
//   saveScreenMode()       at start, the mode to restore
//   switchScreenMode(w, h) the switch, with the original mode kept safe
//   restoreScreenMode()    at the end, the original mode exactly
// The original mode is the one the screen runs before the switch. An
// earlier run on this display that ended without putting its original back
// left it recorded: that one is put back first, if the screen offers it.
class ScreenMode {
public:
    explicit ScreenMode(std::unique_ptr<DisplayMode> display);
    ScreenMode(const ScreenMode &) = delete;
    ScreenMode &operator=(const ScreenMode &) = delete;

    DisplayMode &display() { return *display_; }

    // Reads and keeps the mode to restore.
    void saveScreenMode();
    // The size kept by saveScreenMode; 0 when it could not be read.
    uint16_t saved_screen_w() const { return saved_ ? saved_->size.width : 0; }
    uint16_t saved_screen_h() const { return saved_ ? saved_->size.height : 0; }

    // Keeps the saved mode with modeKeeper, then switches; false (and nothing
    // kept) when it could not, nothing was saved, or the mode is left alone.
    bool switchScreenMode(uint16_t width, uint16_t height);
    // After a switch, the saved mode again, refresh rate and all; at once
    // done. One that fails is said on stderr, and the mode stays kept.
    void restoreScreenMode();

    // From now on the lab leaves the display mode as it is and reads no
    // record (--keep-display).
    void leaveScreenModeAlone() { leaveAlone_ = true; }

private:
    // The exact mode, or failing that one of its size.
    bool putBack(VideoMode mode);

    std::unique_ptr<DisplayMode> display_;
    std::optional<VideoMode> saved_;
    bool switched_ = false;
    bool leaveAlone_ = false;
    bool failureSaid_ = false;
};

} // namespace platform

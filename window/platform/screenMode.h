#pragma once
// The lab's display-mode routines, working on the program's current
// display-mode object.

#include "displayMode.h"

#include <cstdint>
#include <memory>

namespace platform {

// The program's display mode. Made from the running Qt platform on first
// use, so use it once the QApplication exists.
DisplayMode &displayMode();

// Replaces the program's display mode (tests put a fake in) and returns the
// previous one; nullptr brings back the platform's own on next use.
std::unique_ptr<DisplayMode> installDisplayMode(std::unique_ptr<DisplayMode> mode);

// The display size to restore at the end; 0 x 0 when it cannot be read.
ScreenSize currentScreenSize();

// Switches the display to width x height. False when it could not; a zero
// size (one that was never read) is refused without touching the display.
bool SetScreenMode(uint16_t width, uint16_t height);

// The lab's run at its own size, in three steps:
//   saveScreenMode()       at start, the size to restore
//   switchScreenMode(w, h) the switch, with the original mode kept safe
//   restoreScreenMode()    at the end, the original mode exactly
// The original mode is the current one, unless an earlier run on this
// display ended without putting its original back: then that one is put
// back first and taken as the original.
ScreenSize saveScreenMode();
// Keeps the saved mode with modeKeeper, then switches; false (and nothing
// kept) when it could not, nothing was saved, or the mode is left alone.
bool switchScreenMode(uint16_t width, uint16_t height);
// After a switch, the saved mode again, refresh rate and all; at once done.
void restoreScreenMode();

// From now on the lab leaves the display mode as it is (--keep-display).
void leaveScreenModeAlone();

// The program is ending because its window system has gone: the display
// mode is let go without another word to the display.
void abandonDisplayMode();

} // namespace platform

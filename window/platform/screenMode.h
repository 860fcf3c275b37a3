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

} // namespace platform

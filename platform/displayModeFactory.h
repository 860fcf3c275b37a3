// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Chooses the display mode for the platform Qt runs on.

#include "displayMode.h"
#include "x11Connection.h"

#include <memory>

namespace platform {

// Xrandr on X11 (xcb), on the given connection to $DISPLAY or, given none,
// on one of its own; one that changes nothing elsewhere (Wayland,
// offscreen, no application yet).
std::unique_ptr<DisplayMode> createDisplayMode(X11Connection x11 = {});

} // namespace platform

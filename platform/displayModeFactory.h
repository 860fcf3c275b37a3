// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Chooses the display mode for the platform Qt runs on.

#include "displayMode.h"

#include <memory>

namespace platform {

// Xrandr on X11 (xcb); one that changes nothing elsewhere (Wayland,
// offscreen, no application yet).
std::unique_ptr<DisplayMode> createDisplayMode();

} // namespace platform

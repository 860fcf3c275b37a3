// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choosing Qt's platform before the application starts.

namespace platform {

// When QT_QPA_PLATFORM is not set (an empty one Qt ignores too): with
// DISPLAY set, asks Qt for xcb so that the display mode, the window position
// and the mouse capture work as on X11, with Wayland as the fallback should
// the X display not answer; with only WAYLAND_DISPLAY set, asks for Wayland,
// which Qt would not try first. Call before the QApplication is made.
void preferX11Platform();

} // namespace platform

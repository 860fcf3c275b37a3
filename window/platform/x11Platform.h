#pragma once
// Choosing Qt's platform before the application starts.

namespace platform {

// When DISPLAY is set and QT_QPA_PLATFORM is not (an empty one Qt ignores
// too), asks Qt for xcb so that the display mode, the window position and
// the mouse capture work as on X11, with Wayland as the fallback should the
// X display not answer. Call before the QApplication is made.
void preferX11Platform();

} // namespace platform

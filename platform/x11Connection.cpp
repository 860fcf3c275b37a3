// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11Connection.h"

#include <X11/Xlib.h>

namespace platform {

X11Connection openX11Connection(const char *displayName)
{
    Display *display = XOpenDisplay(displayName);
    // A shared_ptr made from null with this deleter would still call XCloseDisplay on it.
    if (!display)
        return {};
    return X11Connection(display, &XCloseDisplay);
}

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether there is a desktop to show the window on, told before Qt starts:
// without one Qt aborts with advice to reinstall the program.

namespace platform {

// True when DISPLAY or WAYLAND_DISPLAY names a display, or QT_QPA_PLATFORM
// names a platform (the user's own choice, on which Qt reports itself).
bool graphicalSessionAvailable();

// Says on standard error, in Russian and in English, that the lab needs a
// graphical session, and returns the exit status for it, 1.
int reportNoGraphicalSession();

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A connection to an X server that several parts of the lab share: the
// single-lab lock and the display mode each need one from before the window
// until its end, and one connection costs the start a single handshake.
// Closed when its last holder lets go.

#include <memory>

struct _XDisplay;

namespace platform {

using X11Connection = std::shared_ptr<_XDisplay>;

// Connects to the named display (nullptr: $DISPLAY); empty when it does not
// answer.
X11Connection openX11Connection(const char *displayName = nullptr);

} // namespace platform

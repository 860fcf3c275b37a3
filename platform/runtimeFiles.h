// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the lab keeps what must outlive one run on a display: a folder of
// its own in the user's runtime folder ($XDG_RUNTIME_DIR), with files named
// after the display, so that labs on different displays never meet.

#include <optional>
#include <string>

namespace platform {

// The display the program will show on, as a file-name part: "x11-1" for
// DISPLAY=:1.0, "wayland-0" on Wayland alone; empty without either.
std::string displayKey();

// $XDG_RUNTIME_DIR/interference/display-KEY.SUFFIX, the folder made if
// need be; empty without a runtime folder or a display.
std::string displayFile(const char *suffix);

} // namespace platform

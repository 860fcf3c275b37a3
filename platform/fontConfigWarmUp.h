// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the font configuration on a thread of its own while the program
// connects to the display, so that the window's first line of text finds it
// read: fontconfig's files take a few milliseconds, and nothing else at
// start waits for them.

#include "sideTask.h"

namespace platform {

class FontConfigWarmUp {
public:
    FontConfigWarmUp();

private:
    SideTask reader_;
};

} // namespace platform

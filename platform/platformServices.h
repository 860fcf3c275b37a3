// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the lab's window asks of the platform, handed to its constructor: the
// system's own in the program (systemServices.h), fakes in the tests. The
// window uses them for its whole life; their owner keeps them for longer.

#include "calculator.h"
#include "screenMode.h"

namespace platform {

struct PlatformServices {
    ScreenMode &screenMode;
    Calculator &calculator;
};

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "systemServices.h"

#include "displayModeFactory.h"

namespace platform {

// Builds the screen mode on the object createDisplayMode returns.
SystemServices::SystemServices()
    : screenMode_(createDisplayMode())
{
}

} // namespace platform

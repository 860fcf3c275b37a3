// SPDX-License-Identifier: GPL-3.0-or-later
#include "systemServices.h"

#include "displayModeFactory.h"

#include <utility>

namespace platform {

// The connection is moved on to the factory; no share stays here.
SystemServices::SystemServices(X11Connection x11)
    : screenMode_(createDisplayMode(std::move(x11)))
{
}

} // namespace platform

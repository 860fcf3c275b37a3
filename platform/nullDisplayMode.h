// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program may not change the display (Wayland, offscreen): reports
// Qt's size of the primary screen and refuses every change.

#include "displayMode.h"

namespace platform {

class NullDisplayMode final : public DisplayMode {
public:
    std::optional<ScreenSize> currentSize() override;
    bool setSize(ScreenSize size) override;
};

} // namespace platform

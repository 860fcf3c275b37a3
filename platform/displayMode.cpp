// SPDX-License-Identifier: GPL-3.0-or-later
#include "displayMode.h"

namespace platform {

// Defaults for a display that knows sizes only: the mode read has rate 0, and setMode drops the
// rate asked for.
std::optional<VideoMode> DisplayMode::currentMode()
{
    if (const auto size = currentSize())
        return VideoMode{*size, 0};
    return std::nullopt;
}

bool DisplayMode::setMode(VideoMode mode)
{
    return setSize(mode.size);
}

} // namespace platform

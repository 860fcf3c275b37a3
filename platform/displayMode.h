// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display mode the lab switches while it runs: read the current size,
// ask for another. Failures are reported as false and otherwise ignored.

#include <cstdint>
#include <optional>

namespace platform {

struct ScreenSize {
    uint16_t width = 0;
    uint16_t height = 0;
    friend bool operator==(const ScreenSize &, const ScreenSize &) = default;
};

// A mode exactly: its size and its refresh rate in millihertz (0: not known,
// any rate of that size will do).
struct VideoMode {
    ScreenSize size;
    uint32_t refreshMilliHertz = 0;
    friend bool operator==(const VideoMode &, const VideoMode &) = default;
};

class DisplayMode {
public:
    virtual ~DisplayMode() = default;
    // The size of the display the program runs on, if it can be read.
    virtual std::optional<ScreenSize> currentSize() = 0;
    // Switches the display to a mode of this size; false when it cannot.
    virtual bool setSize(ScreenSize size) = 0;

    // The current mode with its rate, where the display can tell it; by
    // default the size alone.
    virtual std::optional<VideoMode> currentMode();
    // Switches to exactly this mode, its rate included; by default to a mode
    // of its size.
    virtual bool setMode(VideoMode mode);
};

} // namespace platform

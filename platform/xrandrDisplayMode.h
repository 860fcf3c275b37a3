// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display mode of an X11 display through RandR 1.3: the mode of the
// primary output (or the first connected one) is set through its CRTC, and
// the screen is resized to fit.
//
// It works on a connection apart from Qt's, its own or one it shares with
// the single-lab lock, and flushes every change before returning, so a
// restore made on the way out is not lost.

#include "displayMode.h"
#include "x11Connection.h"

#include <memory>

namespace platform {

class XrandrDisplayMode final : public DisplayMode {
public:
    // Connects to the named display (nullptr: $DISPLAY); empty when it cannot
    // be reached or lacks RandR 1.3.
    static std::unique_ptr<XrandrDisplayMode> open(const char *displayName = nullptr);
    // On a connection others hold too; empty when it lacks RandR 1.3.
    static std::unique_ptr<XrandrDisplayMode> on(X11Connection connection);

    XrandrDisplayMode(const XrandrDisplayMode &) = delete;
    XrandrDisplayMode &operator=(const XrandrDisplayMode &) = delete;

    std::optional<ScreenSize> currentSize() override;
    bool setSize(ScreenSize size) override;
    std::optional<VideoMode> currentMode() override;
    bool setMode(VideoMode mode) override;

    // How a mode's rate is chosen: the wanted one (the current one when none
    // is wanted) if offered, else any of that size; or the wanted one only.
    enum class Rate { Preferred, Exactly };

private:
    explicit XrandrDisplayMode(X11Connection connection);
    bool switchTo(VideoMode mode, Rate rate);

    X11Connection connection_;
    _XDisplay *display_;
    // Kept from the start so that resizing the screen keeps its resolution.
    double mmPerPixelX_;
    double mmPerPixelY_;
};

} // namespace platform

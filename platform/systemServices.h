// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform services of the system the program runs on. Make them once
// the QApplication exists: the display mode depends on Qt's platform.

#include "calculator.h"
#include "platformServices.h"
#include "screenMode.h"
#include "x11Connection.h"

namespace platform {

class SystemServices {
public:
    // x11: a connection to $DISPLAY for the display mode to share, if any.
    explicit SystemServices(X11Connection x11 = {});
    SystemServices(const SystemServices &) = delete;
    SystemServices &operator=(const SystemServices &) = delete;

    ScreenMode &screenMode() { return screenMode_; }
    PlatformServices services() { return {screenMode_, calculator_}; }

private:
    ScreenMode screenMode_;
    SystemCalculator calculator_;
};

} // namespace platform

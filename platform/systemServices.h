// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform services of the system the program runs on. Make them once
// the QApplication exists: the display mode depends on Qt's platform.

#include "calculator.h"
#include "platformServices.h"
#include "screenMode.h"

namespace platform {

class SystemServices {
public:
    SystemServices();
    SystemServices(const SystemServices &) = delete;
    SystemServices &operator=(const SystemServices &) = delete;

    ScreenMode &screenMode() { return screenMode_; }
    PlatformServices services() { return {screenMode_, calculator_}; }

private:
    ScreenMode screenMode_;
    SystemCalculator calculator_;
};

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace platform {

// fontconfig installs its configuration atomically, so Qt's own FcInit
// meanwhile either finds it or reads it too; a failure here, or no thread
// to read it on, leaves Qt's call to meet it.
FontConfigWarmUp::FontConfigWarmUp()
{
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
    }
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    if (reader_.joinable())
        reader_.join();
}

} // namespace platform

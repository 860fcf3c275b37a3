// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace platform {

// fontconfig installs its configuration atomically, so Qt's own FcInit
// meanwhile either finds it or reads it too; a failure here leaves Qt's
// call to meet it.
FontConfigWarmUp::FontConfigWarmUp()
    : reader_([] { FcInit(); })
{
}

} // namespace platform

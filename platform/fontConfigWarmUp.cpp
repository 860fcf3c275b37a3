// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace platform {

void warmUpFontConfig()
{
    FcInit();
}

} // namespace platform

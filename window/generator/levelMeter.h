// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many rows of bars the level meter shows for an amplitude: one per 500
// units, an exact half going to the even count.

#include "rounding.h"

#include <cstdint>

inline int levelMeterRows(int32_t amplitude)
{
    return lab::roundToNearestEven(amplitude / 500.0);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real results become integers by rounding to nearest, exact halves to even
// (the default floating-point rounding mode).

#include <cmath>
#include <cstdint>

namespace lab {

inline int32_t roundToNearestEven(long double value)
{
    return static_cast<int32_t>(std::nearbyint(value));
}

} // namespace lab

// SPDX-License-Identifier: GPL-3.0-or-later
#include "interference.h"

#include "rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lab {

namespace {

int32_t pathLength(int64_t horizontal)
{
    return roundToNearestEven(std::sqrt(static_cast<long double>(horizontal * horizontal + bench::kHeightSquared)));
}

} // namespace

InterferenceResult evaluateInterference(int32_t micLeft, int32_t lambda_cm, int32_t lev)
{
    // The microphone cannot leave the rail; far outside it the path lengths
    // would not fit the integers they are shown as.
    micLeft = std::clamp(micLeft, bench::kMicrophoneMinLeft, bench::kMicrophoneMaxLeft);

    InterferenceResult r;
    r.a = pathLength(int64_t(micLeft) - bench::kLeftSourceX);
    r.b = pathLength(int64_t(bench::kRightSourceX) - micLeft);
    r.d = std::abs(r.a - r.b);

    // One-sided test: only quotients just above a whole number count.
    const long double q = static_cast<long double>(r.d) / lambda_cm;
    r.maximum = q - std::trunc(q) < 0.1L;
    r.order = r.d / lambda_cm;
    r.amplitude = r.maximum ? lev + lev : lev;
    return r;
}

InterferenceTexts interferenceTexts(const InterferenceResult &result)
{
    return {
        std::to_string(result.a),
        std::to_string(result.b),
        result.maximum ? std::to_string(result.order) : std::string(),
        std::to_string(result.amplitude),
    };
}

} // namespace lab

// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundModel.h"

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

// The described model: twice the level at a maximum, the level elsewhere.
// micLeft is the microphone picture's left edge, not its centre; a position
// off the rail counts as the nearest end.
InterferenceResult describedInterference(int32_t micLeft, int32_t lambda_cm, int32_t lev)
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

constexpr long double kTwoPi = 6.283185307179586477L;
constexpr long double kTolerance = 0.1L; // of a wavelength, as the described model's

// The waves' phase difference in turns past the nearest in-step place below:
// the path difference in wavelengths, less half a turn in antiphase.
long double turnsPastInStep(int32_t d, int32_t lambda_cm, Phase phase)
{
    const long double halfTurn = phase == Phase::Antiphase ? 0.5L : 0.0L;
    return static_cast<long double>(d) / lambda_cm - halfTurn;
}

} // namespace

InterferenceResult physicalInterference(int32_t micLeft, int32_t lambda_cm, int32_t lev, Phase phase,
                                        int32_t leftLevelPercent, int32_t rightLevelPercent)
{
    InterferenceResult r = describedInterference(micLeft, lambda_cm, lev);
    const long double centrePath = describedInterference(bench::kCentreLeft, lambda_cm, lev).a;

    // |x e^{iα} + y e^{iβ}|² = x² + y² + 2xy cos(α − β); antiphase turns the
    // cosine's sign, which keeps the centre's cancellation exact.
    const long double left = static_cast<long double>(lev) * leftLevelPercent / 100 / r.a;
    const long double right = static_cast<long double>(lev) * rightLevelPercent / 100 / r.b;
    const long double sign = phase == Phase::Antiphase ? -1.0L : 1.0L;
    const long double cosine = sign * std::cos(kTwoPi * (r.a - r.b) / lambda_cm);
    const long double squared = left * left + right * right + 2 * left * right * cosine;
    const long double amplitude = centrePath * std::sqrt(std::max(squared, 0.0L));
    r.amplitude = amplitude >= kLargestAmplitude ? kLargestAmplitude : roundToNearestEven(amplitude);

    const long double turns = turnsPastInStep(r.d, lambda_cm, phase);
    const bool bothSound = leftLevelPercent > 0 && rightLevelPercent > 0;
    r.maximum = bothSound && turns >= 0 && turns - std::trunc(turns) < kTolerance;
    r.order = turns >= 0 ? static_cast<int32_t>(turns) : 0;
    return r;
}

InterferenceResult evaluateInterference(int32_t micLeft, int32_t lambda_cm, int32_t lev,
                                        const TeacherSettings &settings)
{
    if (settings.soundModel == SoundModel::Described)
        return describedInterference(micLeft, lambda_cm, lev);
    return physicalInterference(micLeft, lambda_cm, lev, settings.phase, settings.leftLevelPercent,
                                settings.rightLevelPercent);
}

} // namespace lab

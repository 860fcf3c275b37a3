// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundModel.h"

#include "rounding.h"

#include <algorithm>
#include <cmath>

namespace lab {

namespace {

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
    InterferenceResult r = evaluateInterference(micLeft, lambda_cm, lev);
    const long double centrePath = evaluateInterference(bench::kCentreLeft, lambda_cm, lev).a;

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
        return evaluateInterference(micLeft, lambda_cm, lev);
    return physicalInterference(micLeft, lambda_cm, lev, settings.phase, settings.leftLevelPercent,
                                settings.rightLevelPercent);
}

} // namespace lab

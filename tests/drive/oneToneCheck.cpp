// SPDX-License-Identifier: GPL-3.0-or-later
#include "oneToneCheck.h"

#include <labState.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace drive {
namespace {

constexpr std::size_t kSpan = 20;
// Each of the three samples is off the exact sine by at most half a unit,
// so the identity holds within 0.5 + 0.5 + 2 × 0.5.
constexpr double kTolerance = 2.5;
// Below this the frames count as silence: a stopped tone, or none yet.
constexpr int kSilence = 50;

std::array<double, lab::kFrequencyTable.size()> spanFactors()
{
    std::array<double, lab::kFrequencyTable.size()> factors{};
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const double step = 2 * std::numbers::pi * lab::kFrequencyTable[i].ton / testsupport::kRecordedRate;
        factors[i] = 2 * std::cos(kSpan * step);
    }
    return factors;
}

} // namespace

ToneCheck checkOneLabTone(testsupport::StereoSamples samples, int channel)
{
    static const auto factors = spanFactors();
    const std::size_t frames = testsupport::frameCount(samples);
    const auto at = [&](std::size_t frame) { return samples[2 * frame + channel]; };

    ToneCheck check;
    for (std::size_t n = kSpan; n + kSpan < frames; ++n) {
        const int before = at(n - kSpan), middle = at(n), after = at(n + kSpan);
        if (std::max({std::abs(before), std::abs(middle), std::abs(after)}) < kSilence)
            continue;
        ++check.soundingFrames;
        const bool explained = std::any_of(factors.begin(), factors.end(), [&](double factor) {
            return std::abs(before + after - factor * middle) <= kTolerance;
        });
        if (!explained)
            ++check.unexplainedFrames;
    }
    return check;
}

} // namespace drive

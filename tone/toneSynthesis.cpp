// SPDX-License-Identifier: GPL-3.0-or-later
#include "toneSynthesis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tone {

namespace {

// Only these fractions of a sample separate a running time from the grid
// point it stands for: the rounding of its double, even after years of play.
constexpr long double kOnGridTolerance = 1e-3L;

int16_t toSample(double value)
{
    // lrint rounds in the default mode: to nearest, exact halves to even.
    const long rounded = std::lrint(value);
    return static_cast<int16_t>(std::clamp<long>(rounded, std::numeric_limits<int16_t>::min(),
                                                 std::numeric_limits<int16_t>::max()));
}

} // namespace

void GenTone(int16_t *block, int32_t freq, int32_t amp, int count, double &time)
{
    GlideTone(block, freq, amp, amp, count, time);
}

void GlideTone(int16_t *block, int32_t freq, int32_t fromAmp, int32_t amp, int count, double &time)
{
    // sin(2π × freq × (T0 + k / rate)) is computed as a phasor turned by a
    // fixed step per sample. The phase at T0 is taken in turns and reduced to
    // one turn in extended precision first, since 2π × freq × T0 is millions
    // of radians an hour into play; the step is 2π × freq / rate. Turning the
    // phasor costs a few multiplications where a sine per sample would take a
    // fifth of the block's time budget, and over one block it stays within
    // about 1e-12 of the sine: the phasor starts afresh from an exact sine and
    // cosine at every block, so nothing adds up from block to block.
    const int n = count / 2;
    const long double turnsAtStart = static_cast<long double>(freq) * time;
    const double startAngle = static_cast<double>(kTwoPi * (turnsAtStart - std::trunc(turnsAtStart)));
    const double stepAngle = static_cast<double>(kTwoPi * freq / kSampleRate);
    const double stepCos = std::cos(stepAngle);
    const double stepSin = std::sin(stepAngle);
    double cosine = std::cos(startAngle);
    double sine = std::sin(startAngle);

    // A steady amplitude adds exactly zero at every sample.
    const double ampStep = n > 0 ? double(amp - fromAmp) / n : 0.0;

    for (int k = 0; k < n; ++k) {
        block[k] = toSample(sine * (fromAmp + ampStep * (k + 1)));
        const double turnedCosine = cosine * stepCos - sine * stepSin;
        sine = sine * stepCos + cosine * stepSin;
        cosine = turnedCosine;
    }
    time = advanceRunningTime(time, n);
}

void MixStereo(int16_t *out, const int16_t *left, const int16_t *right, int count)
{
    for (int k = 0; k < count / 2; ++k) {
        out[2 * k] = left[k];
        out[2 * k + 1] = right[k];
    }
}

double advanceRunningTime(double time, int samples)
{
    // Adding a block's 2048 / 44100 s to a double rounds every time, always
    // the same way for a while, so the error adds up: a loud 1000 Hz tone
    // would stray half a unit from its formula after about two and a half
    // hours and some 26 units after ten. Counting in samples instead keeps
    // the grid point exact.
    const long double position = static_cast<long double>(time) * kSampleRate + samples;
    const long double gridPoint = std::nearbyint(position);
    if (std::fabs(position - gridPoint) < kOnGridTolerance)
        return static_cast<double>(gridPoint / kSampleRate);
    return static_cast<double>(static_cast<long double>(time) + static_cast<long double>(samples) / kSampleRate);
}

} // namespace tone

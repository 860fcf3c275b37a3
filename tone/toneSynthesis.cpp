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
    // The phase is counted in whole turns and reduced to one turn before the
    // sine: sin(2π × freq × (T0 + k / rate)) splits into the turns at T0, kept
    // in extended precision, plus k × freq / rate turns, an exact fraction
    // counted in integers. This keeps every sample as exact at hour ten as at
    // the start, and lets a double sine do the work (an extended one would
    // take a tenth of the block's time).
    const int n = count / 2;
    const long double turnsAtStart = static_cast<long double>(freq) * time;
    const double startFraction = static_cast<double>(turnsAtStart - std::trunc(turnsAtStart));
    const int32_t stepPerSample = ((freq % kSampleRate) + kSampleRate) % kSampleRate;
    const double twoPi = static_cast<double>(kTwoPi);
    int32_t sampleTurns = 0; // numerator over kSampleRate, below one turn

    for (int k = 0; k < n; ++k) {
        const double turns = startFraction + double(sampleTurns) / kSampleRate;
        block[k] = toSample(std::sin(twoPi * turns) * amp);
        sampleTurns += stepPerSample;
        if (sampleTurns >= kSampleRate)
            sampleTurns -= kSampleRate;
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
    // the same way for a while, and the error grows with the running time: a
    // loud 1000 Hz tone would be a unit off after about two and a half hours.
    // Counting in samples instead keeps the grid point exact.
    const long double position = static_cast<long double>(time) * kSampleRate + samples;
    const long double gridPoint = std::nearbyint(position);
    if (std::fabs(position - gridPoint) < kOnGridTolerance)
        return static_cast<double>(gridPoint / kSampleRate);
    return static_cast<double>(static_cast<long double>(time) + static_cast<long double>(samples) / kSampleRate);
}

} // namespace tone

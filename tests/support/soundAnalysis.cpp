// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace testsupport {

namespace {

// Measures recorded stereo sound by walking it frame by frame through a few small helpers. Level
// checks rest on the peak of a stretch and pitch on the spacing of rising zero crossings.
// Closeness to a pure tone is judged in two ways: against a computed sine, which needs amplitude
// and alignment, or by a recurrence over three neighbouring samples, which needs only the
// frequency. Nothing is kept between calls, and the stretches handed out are views into the
// caller's samples, which must outlive them.
constexpr long double kTwoPi = 6.283185307179586477L;

// The index is not checked, so callers keep the frame below frameCount(). Frame 3 of the right
// channel is sample 7.
int16_t sampleAt(StereoSamples samples, std::size_t frame, int channel)
{
    return samples[2 * frame + channel];
}

// s[f+1] + s[f-1] - 2 cos(ω) s[f], which is zero for a pure tone of ω per sample.
long double recurrenceResidual(StereoSamples samples, std::size_t f, int channel, long double twiceCos)
{
    return sampleAt(samples, f + 1, channel) + sampleAt(samples, f - 1, channel)
           - twiceCos * sampleAt(samples, f, channel);
}

// Follows from sin((f+1)ω) + sin((f-1)ω) = 2 cos(ω) sin(fω), which holds for any amplitude and
// phase. It is the same for a whole recording, so callers compute it once before their loop.
long double twiceCosOfStep(int freq)
{
    return 2 * std::cos(kTwoPi * freq / kRecordedRate);
}

} // namespace

std::size_t frameCount(StereoSamples samples)
{
    return samples.size() / 2;
}

StereoSamples framesOf(StereoSamples samples, std::size_t first, std::size_t count)
{
    const std::size_t total = frameCount(samples);
    // Limiting the start first keeps the unsigned subtraction below from wrapping. Of 100 frames,
    // 20 from frame 90 on become 10, and a start at 150 gives an empty view.
    first = std::min(first, total);
    count = std::min(count, total - first);
    return samples.subspan(2 * first, 2 * count);
}

StereoSamples lastFrames(StereoSamples samples, std::size_t count)
{
    const std::size_t total = frameCount(samples);
    // A recording shorter than the count comes back whole, so callers that need the full length
    // check it themselves.
    return framesOf(samples, total - std::min(count, total), count);
}

int peak(StereoSamples samples, int channel)
{
    // An int because the sample -32768 has the magnitude 32768, which int16_t cannot hold. An
    // empty stretch peaks at 0.
    int largest = 0;
    for (std::size_t f = 0; f < frameCount(samples); ++f)
        largest = std::max(largest, std::abs(int(sampleAt(samples, f, channel))));
    return largest;
}

bool channelsEqual(StereoSamples samples)
{
    for (std::size_t f = 0; f < frameCount(samples); ++f)
        if (sampleAt(samples, f, kLeftChannel) != sampleAt(samples, f, kRightChannel))
            return false;
    return true;
}

std::optional<std::size_t> firstFrameLouderThan(StereoSamples samples, int level)
{
    for (std::size_t f = 0; f < frameCount(samples); ++f)
        if (std::abs(int(sampleAt(samples, f, kLeftChannel))) > level
            || std::abs(int(sampleAt(samples, f, kRightChannel))) > level)
            return f;
    return std::nullopt;
}

bool endsInSteadyTone(StereoSamples samples, int freq, int amp)
{
    constexpr std::size_t kSliceFrames = 441;
    const StereoSamples last = lastFrames(samples, 2 * kSteadyFrames);
    if (frameCount(last) < 2 * kSteadyFrames)
        return false;
    // The 8820 frames divide evenly into 20 slices, so no short slice is left at the end that
    // could miss the peak.
    for (std::size_t first = 0; first < 2 * kSteadyFrames; first += kSliceFrames)
        if (peak(framesOf(last, first, kSliceFrames), kLeftChannel) != amp)
            return false;
    return std::abs(toneFrequency(last, kLeftChannel) - freq) < 1.0;
}

bool endsInSilence(StereoSamples samples, std::size_t frames)
{
    const StereoSamples last = lastFrames(samples, frames);
    // The length is compared because a recording that is too short, even an empty one, would
    // otherwise pass as silent.
    return frameCount(last) == frames && peak(last, kLeftChannel) == 0 && peak(last, kRightChannel) == 0;
}

double toneFrequency(StereoSamples samples, int channel)
{
    // Crossing positions are interpolated between the two samples around them.
    std::optional<double> first;
    double last = 0;
    int crossings = 0;
    for (std::size_t f = 1; f < frameCount(samples); ++f) {
        const double before = sampleAt(samples, f - 1, channel);
        const double now = sampleAt(samples, f, channel);
        // The uneven comparison counts a sample of exactly zero once, and it keeps the divisor
        // below from being zero.
        if (before < 0 && now >= 0) {
            // With -100 at frame 9 and 300 at frame 10, the crossing lies at 9 + 100/400 = 9.25.
            last = double(f - 1) + before / (before - now);
            if (!first)
                first = last;
            ++crossings;
        }
    }
    if (crossings < 2)
        return 0;
    // The crossings enclose one period fewer than their number: 41 of them spread over 4410 frames
    // are 40 periods, thus 400 Hz.
    return (crossings - 1) / (last - *first) * kRecordedRate;
}

long double exactToneSample(int freq, int amp, long double n)
{
    return std::sin(kTwoPi * freq * n / kRecordedRate) * amp;
}

long double deviationFromToneAt(StereoSamples samples, int channel, int freq, int amp, long double startSample)
{
    long double worst = 0;
    // The start may be fractional, which shifts the ideal tone between two samples.
    for (std::size_t f = 0; f < frameCount(samples); ++f)
        worst = std::max(worst, std::fabs(sampleAt(samples, f, channel) - exactToneSample(freq, amp, startSample + f)));
    return worst;
}

long double deviationFromTone(StereoSamples samples, int channel, int freq, int amp)
{
    // With a whole frequency the tone repeats every 44100 / gcd samples, so
    // one such stretch shows every alignment there is; the best one for it is
    // then measured over the whole recording.
    const int period = kRecordedRate / std::gcd(std::abs(freq), kRecordedRate);
    // At 400 Hz the gcd is 100 and the period 441, so the search compares 441 starts over at most
    // 441 frames. The work grows with the square of the period, and a frequency that shares no
    // factor with 44100 needs 44100 starts.
    const StereoSamples head = framesOf(samples, 0, period);
    int bestStart = 0;
    long double best = std::numeric_limits<long double>::infinity();
    for (int start = 0; start < period; ++start) {
        const long double deviation = deviationFromToneAt(head, channel, freq, amp, start);
        // Infinity lets the first start win at once, and the strict comparison keeps the earliest
        // of equal ones.
        if (deviation < best) {
            best = deviation;
            bestStart = start;
        }
    }
    return deviationFromToneAt(samples, channel, freq, amp, bestStart);
}

std::vector<std::size_t> recurrenceBreaks(StereoSamples samples, int channel, int freq)
{
    // Each sample is rounded by at most 0.5, so the residual strays by at
    // most 0.5 + 0.5 + 2 |cos| 0.5 <= 2 for a clean tone.
    constexpr long double kRoundingTolerance = 2.0L + 1e-9L;
    const long double twiceCos = twiceCosOfStep(freq);
    std::vector<std::size_t> breaks;
    bool inBreak = false;
    // The residual needs both neighbours, so the first and last frames are not tested. Writing f +
    // 1 on the left avoids subtracting from an unsigned count that may be 0.
    for (std::size_t f = 1; f + 1 < frameCount(samples); ++f) {
        const bool broken = std::fabs(recurrenceResidual(samples, f, channel, twiceCos)) > kRoundingTolerance;
        // One wrong sample at frame 100 enters the residuals of 99, 100 and 101; if all three
        // exceed the tolerance, only 99 is reported.
        if (broken && !inBreak)
            breaks.push_back(f);
        inBreak = broken;
    }
    return breaks;
}

// Walks the same frames as recurrenceBreaks() but returns the size of the worst error instead of
// its place. Fewer than three frames give 0.
long double largestRecurrenceResidual(StereoSamples samples, int channel, int freq)
{
    const long double twiceCos = twiceCosOfStep(freq);
    long double largest = 0;
    for (std::size_t f = 1; f + 1 < frameCount(samples); ++f)
        largest = std::max(largest, std::fabs(recurrenceResidual(samples, f, channel, twiceCos)));
    return largest;
}

std::vector<std::size_t> quietStretches(StereoSamples samples, int channel, int amp)
{
    constexpr std::size_t kSliceFrames = 441;
    std::vector<std::size_t> quiet;
    // Only complete slices are judged, as a short one might miss the peak of a good tone. Of 1000
    // frames, the slices at 0 and 441 are tested and the last 118 frames are left out.
    for (std::size_t first = 0; first + kSliceFrames <= frameCount(samples); first += kSliceFrames)
        if (peak(framesOf(samples, first, kSliceFrames), channel) < amp)
            quiet.push_back(first);
    return quiet;
}

} // namespace testsupport

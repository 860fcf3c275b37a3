// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measurements on recorded sound: interleaved 16-bit stereo at 44100 Hz,
// left samples at even positions.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace testsupport {

using StereoSamples = std::span<const int16_t>;

constexpr int kRecordedRate = 44100;
constexpr int kLeftChannel = 0;
constexpr int kRightChannel = 1;

std::size_t frameCount(StereoSamples samples);
// `count` frames from `first` on, fewer where the recording ends.
StereoSamples framesOf(StereoSamples samples, std::size_t first, std::size_t count);
StereoSamples lastFrames(StereoSamples samples, std::size_t count);

// The largest absolute sample of one channel.
int peak(StereoSamples samples, int channel);
bool channelsEqual(StereoSamples samples);
// The first frame with a sample louder than `level` on either channel.
std::optional<std::size_t> firstFrameLouderThan(StereoSamples samples, int level);

// Whether the recording ends in a steady tone of `freq` hertz whose every
// 10 ms slice of the last 0.2 s peaks at exactly `amp` on the left channel
// (441 samples hold every phase the rounded tone takes). A slice where the
// tone starts or changes can still reach the peak, so only the second 0.1 s
// of it counts as a steady stretch to measure further.
bool endsInSteadyTone(StereoSamples samples, int freq, int amp);
constexpr std::size_t kSteadyFrames = 4410; // 0.1 s: 40 periods at 400 Hz
// Whether the last `frames` frames were recorded and are all zero.
bool endsInSilence(StereoSamples samples, std::size_t frames);

// The frequency of a steady tone from its rising zero crossings, in hertz;
// 0 when there are fewer than two.
double toneFrequency(StereoSamples samples, int channel);

// sin(2π × freq × n / 44100) × amp for sample n, in extended precision:
// the lab's tone before rounding.
long double exactToneSample(int freq, int amp, long double n);
// The largest absolute difference of one channel from the exact tone, the
// recording's first frame being sample `startSample` of the tone.
long double deviationFromToneAt(StereoSamples samples, int channel, int freq, int amp, long double startSample);
// How far one channel is from the exact lab tone at its best alignment:
// the largest absolute difference over the frames, minimised over where on
// the sample grid the recording started.
long double deviationFromTone(StereoSamples samples, int channel, int freq, int amp);

// Where one channel stops being a pure tone of `freq` hertz: for such a tone
// s[n+1] + s[n-1] = 2 cos(2π freq / 44100) s[n], up to the rounding of the
// three samples, and a gap, a repeat or a jump in phase breaks that. Silence
// keeps to it as well, so a recording is only steady if it also holds the
// tone's level throughout (see quietStretches). Returns the frames n where
// it fails, a run of neighbouring ones counted once, at its start.
std::vector<std::size_t> recurrenceBreaks(StereoSamples samples, int channel, int freq);
// The largest residual of that recurrence over one channel: at most 2 for a
// pure tone (the rounding), and 2 + 2δ for one whose level moves by at most δ
// per sample (2δ sin(2π freq / 44100) along a steady slope, up to 2δ where
// the slope changes); a click lies far beyond either.
long double largestRecurrenceResidual(StereoSamples samples, int channel, int freq);
// The starts of the 10 ms slices (441 frames) of one channel that do not
// reach `amp`: there the tone was missing or too quiet.
std::vector<std::size_t> quietStretches(StereoSamples samples, int channel, int amp);

} // namespace testsupport

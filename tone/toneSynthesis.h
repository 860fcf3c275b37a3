// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generator's sound: a sine per channel, computed block by block from the
// channel settings, and the interleaving of both channels into one stereo
// block for the sound device. Both routines work in place on buffers the
// caller owns; they allocate nothing, take no lock and make no system call.

#include <cstddef>
#include <cstdint>

namespace tone {

constexpr int kSampleRate = 44100;          // samples per second per channel
constexpr int kChannels = 2;                // interleaved left, right
constexpr int kFramesPerBlock = 2048;       // about 46.4 ms
constexpr int kStereoSamplesPerBlock = kFramesPerBlock * kChannels; // the count both routines take
constexpr std::size_t kChannelBlockBytes = kFramesPerBlock * sizeof(int16_t);
constexpr std::size_t kStereoBlockBytes = kStereoSamplesPerBlock * sizeof(int16_t);
constexpr double kBlockSeconds = double(kFramesPerBlock) / kSampleRate;

constexpr long double kTwoPi = 6.283185307179586477L;

// Fills block with count / 2 samples of sin(2π × freq × t) × amp, rounded to
// the nearest integer (halves to even), where t runs from time in steps of one
// sample; then advances time past the last sample. time is the channel's
// running time in seconds, not an angle, so a new frequency goes on from the
// same moment.
void GenTone(int16_t *block, int32_t freq, int32_t amp, int count, double &time);

// As GenTone, with the amplitude moving in equal steps from fromAmp, where the
// previous block ended, to amp, reached at the block's last sample: a change
// of level heard as a swell, not a click. With fromAmp equal to amp the block
// is GenTone's, sample for sample.
void GlideTone(int16_t *block, int32_t freq, int32_t fromAmp, int32_t amp, int count, double &time);

// out[2k] := left[k], out[2k + 1] := right[k] for k below count / 2.
void MixStereo(int16_t *out, const int16_t *left, const int16_t *right, int count);

// The running time after `samples` more samples. A time on the sample grid
// stays exactly on it, so hours of play add up no rounding error.
double advanceRunningTime(double time, int samples);

} // namespace tone

// SPDX-License-Identifier: GPL-3.0-or-later
// A new amplitude gliding in across one block: the sine goes on unbroken
// while its level moves in equal steps, the audio thread glides from where
// the last block ended only when asked to, and a steady level is the plain
// tone, sample for sample.

#include "fakeSoundDevice.h"

#include <serviceThread.h>
#include <soundAnalysis.h>
#include <toneSynthesis.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>

namespace {

using namespace std::chrono_literals;
using tone::kFramesPerBlock;
using tone::kSampleRate;
using tone::kStereoSamplesPerBlock;

constexpr long double kRoundedTolerance = 0.5L + 1e-6L;

// How far one channel of samples is from a tone whose amplitude runs
// linearly from `from` (before the first sample) to `to` (at the last),
// the first sample being sample `firstSample` of the tone.
template <typename Samples>
long double deviationFromGlide(const Samples &samples, int stride, int freq, int from, int to, long double firstSample)
{
    const int n = int(samples.size()) / stride;
    long double worst = 0;
    for (int k = 0; k < n; ++k) {
        const long double level = from + (to - from) * (k + 1.0L) / n;
        const long double exact = testsupport::exactToneSample(freq, 1, firstSample + k) * level;
        worst = std::max(worst, std::fabs(samples[k * stride] - exact));
    }
    return worst;
}

TEST(GlideTone, MovesTheLevelAcrossOneBlockWhileTheSineGoesOn)
{
    struct Case {
        double start; // seconds
        int freq, from, to;
    };
    const Case cases[] = {{0.0, 400, 1000, 2000}, {3600.0, 1000, 8000, 95}, {36000.0, 600, 0, 4000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " s, " << c.freq << " Hz, " << c.from << " to " << c.to);
        std::array<int16_t, kFramesPerBlock> glide{}, plain{};
        double glideTime = c.start, plainTime = c.start;
        tone::GlideTone(glide.data(), c.freq, c.from, c.to, kStereoSamplesPerBlock, glideTime);
        tone::GenTone(plain.data(), c.freq, c.to, kStereoSamplesPerBlock, plainTime);
        EXPECT_LE(deviationFromGlide(glide, 1, c.freq, c.from, c.to, c.start * kSampleRate), kRoundedTolerance);
        EXPECT_EQ(glideTime, plainTime);
        EXPECT_EQ(glide.back(), plain.back()); // the new level reached
    }
}

TEST(GlideTone, ASteadyLevelIsThePlainToneSampleForSample)
{
    for (int freq : {400, 600, 800, 1000}) {
        for (double start : {0.0, 12.5, 3600.0}) {
            SCOPED_TRACE(testing::Message() << freq << " Hz at " << start << " s");
            std::array<int16_t, kFramesPerBlock> glide{}, plain{};
            double glideTime = start, plainTime = start;
            tone::GlideTone(glide.data(), freq, 8000, 8000, kStereoSamplesPerBlock, glideTime);
            tone::GenTone(plain.data(), freq, 8000, kStereoSamplesPerBlock, plainTime);
            EXPECT_EQ(glide, plain);
        }
    }
}

// Blocks 0-2 at 1000; the change comes after block 2 was queued, so block 3
// is the first filled after it.
std::vector<tonetest::StereoBlock> playAChangeTo3000(tone::ChannelSettings &channels)
{
    std::unique_ptr<tone::TServiceThread> slot;
    tonetest::FakeDevice device({.playableBlocks = 3, .afterQueue = [&channels](int index) {
                                     if (index == 2)
                                         channels.setBothAmplitudes(3000);
                                 }});
    channels.setBothAmplitudes(1000);
    tone::startServiceThread(slot, channels, device.factory);
    EXPECT_TRUE(device.record->waitForBlocks(5, 5s));
    slot.reset();
    return device.record->blocks();
}

TEST(AmplitudeGlide, TheThreadGlidesOnlyWhenAskedAndFromWhereTheLastBlockEnded)
{
    for (bool glide : {false, true}) {
        SCOPED_TRACE(glide ? "gliding" : "stepping");
        tone::ChannelSettings channels;
        channels.setBothFrequencies(400);
        channels.setAmplitudeGlide(glide);
        // A previous switch-on that ended loud: the next one starts afresh.
        channels.setPlayedAmplitude(tone::kLeft, 8000);
        channels.setPlayedAmplitude(tone::kRight, 8000);
        const auto blocks = playAChangeTo3000(channels);
        ASSERT_EQ(blocks.size(), 5u);
        for (int b = 0; b < 5; ++b) {
            SCOPED_TRACE(b);
            const int from = b < 3 || (b == 3 && glide) ? 1000 : 3000;
            const int to = b < 3 ? 1000 : 3000;
            EXPECT_TRUE(testsupport::channelsEqual(blocks[b]));
            EXPECT_LE(deviationFromGlide(blocks[b], 2, 400, from, to, b * kFramesPerBlock), kRoundedTolerance);
        }
    }
}

} // namespace

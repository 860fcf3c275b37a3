// SPDX-License-Identifier: GPL-3.0-or-later
#include "toneSynthesis.h"

#include <soundAnalysis.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using tone::GenTone;
using tone::kFramesPerBlock;
using tone::kSampleRate;
using tone::kStereoSamplesPerBlock;

// A correctly rounded sample is at most half a unit from the exact value; the
// margin covers the extended-precision reference itself.
constexpr long double kRoundedTolerance = 0.5L + 1e-6L;

using ChannelBlock = std::array<int16_t, kFramesPerBlock>;

// The count handed to GenTone is in stereo samples, twice the frames it writes into this
// one-channel block. GenTone also moves `time` on by the block's length, so a second call with the
// same variable continues the tone instead of starting it again.
ChannelBlock generate(int32_t freq, int32_t amp, double &time)
{
    ChannelBlock block{};
    GenTone(block.data(), freq, amp, kStereoSamplesPerBlock, time);
    return block;
}

// The largest distance of a block from the exact tone, with the block's first
// sample `startSeconds` into the tone.
long double deviationFromExact(const ChannelBlock &block, int32_t freq, int32_t amp, long double startSeconds)
{
    long double worst = 0;
    for (int k = 0; k < kFramesPerBlock; ++k) {
        // The sample's index counted from the start of the tone, in long double: an hour in, the
        // block's first sample is 3600 × 44100 = 158760000.
        const long double n = startSeconds * kSampleRate + k;
        worst = std::max(worst, std::fabs(block[k] - testsupport::exactToneSample(freq, amp, n)));
    }
    return worst;
}

TEST(GenTone, StartsA400HzToneAtZeroAndAdvancesOneBlock)
{
    double time = 0.0;
    const ChannelBlock block = generate(400, 1000, time);
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[1], 57); // sin(2π × 400 / 44100) × 1000 = 56.96
    // The quotient is worked out in long double and rounded once, so the comparison asks for the
    // double nearest to 2048/44100 s.
    EXPECT_EQ(time, double(2048.0L / 44100.0L));
}

TEST(GenTone, SuccessiveCallsContinueOneSine)
{
    for (int32_t freq : {400, 600, 800, 1000}) {
        SCOPED_TRACE(freq);
        // One call of double length is the reference; its second half is what the second of two
        // ordinary calls must produce. One unit of difference is let through, since a value close
        // to a half may round either way.
        std::vector<int16_t> longer(2 * kFramesPerBlock);
        double longTime = 0.0;
        GenTone(longer.data(), freq, 4000, 2 * kStereoSamplesPerBlock, longTime);

        double time = 0.0;
        generate(freq, 4000, time);
        const ChannelBlock second = generate(freq, 4000, time);
        for (int k = 0; k < kFramesPerBlock; ++k)
            ASSERT_LE(std::abs(second[k] - longer[kFramesPerBlock + k]), 1) << "sample " << k;
        // The time has no such margin: two advances of one block must end on the same double as
        // one advance of two.
        EXPECT_EQ(time, longTime);
    }
}

TEST(GenTone, ZeroAmplitudeIsSilentWhileTimeAdvances)
{
    // A start other than zero shows that the block's length is added to the time already there.
    double time = 1.5;
    const ChannelBlock block = generate(400, 0, time);
    for (int16_t sample : block)
        ASSERT_EQ(sample, 0);
    EXPECT_DOUBLE_EQ(time, 1.5 + 2048.0 / 44100.0);
}

TEST(GenTone, StaysOnTheExactToneLateIntoPlay)
{
    struct Case {
        double start; // seconds
        int32_t freq;
        int32_t amp;
    };
    const Case cases[] = {
        {0.0, 400, 1000},    {0.0, 1000, 8000},
        {3600.0, 400, 1000}, {3600.0, 1000, 8000}, // an hour
        {36000.0, 600, 2000}, {36000.0, 1000, 8000}, // ten hours
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " s, " << c.freq << " Hz, amplitude " << c.amp);
        // A copy, because generate() advances it while the reference below still needs the block's
        // start.
        double time = c.start;
        const ChannelBlock block = generate(c.freq, c.amp, time);
        EXPECT_LE(deviationFromExact(block, c.freq, c.amp, c.start), kRoundedTolerance);
    }
}

TEST(GenTone, TenHoursOfBlocksKeepTheRunningTimeOnTheSampleGrid)
{
    // Block after block, as the audio thread advances it: the running time
    // must stay the exact block count, or the tone drifts off its formula.
    const long blocks = 10L * 3600 * kSampleRate / kFramesPerBlock;
    // The block count above is a whole-number division: 1587600000 / 2048 gives 775195, so the run
    // ends 640 samples short of ten hours.
    double time = 0.0;
    for (long b = 0; b < blocks; ++b)
        time = tone::advanceRunningTime(time, kFramesPerBlock);
    const long double exact = static_cast<long double>(blocks) * kFramesPerBlock / kSampleRate;
    EXPECT_EQ(time, double(exact));

    // Generated from the accumulated time but measured against the exact one, so an error gathered
    // on the way would show as a shift in phase.
    const ChannelBlock block = generate(1000, 8000, time);
    EXPECT_LE(deviationFromExact(block, 1000, 8000, exact), kRoundedTolerance);
}

TEST(GenTone, LoudAmplitudesSaturateInsteadOfWrapping)
{
    double time = 0.0;
    // At 1000 Hz a period is 44.1 samples, so the block holds some 46 of them and reaches both
    // peaks. Wrapped to 16 bits, 40000 would come out as -25536.
    const ChannelBlock block = generate(1000, 40000, time);
    const auto [low, high] = std::minmax_element(block.begin(), block.end());
    EXPECT_EQ(*high, INT16_MAX);
    EXPECT_EQ(*low, INT16_MIN);
}

TEST(MixStereo, PutsLeftSamplesAtEvenPositions)
{
    std::array<int16_t, kFramesPerBlock> left{}, right{};
    for (int k = 0; k < kFramesPerBlock; ++k) {
        // Counting from 1 keeps zero out of the inputs, so a position left unwritten in the zeroed
        // output is noticed; the negated right channel shows up a swap.
        left[k] = int16_t(k + 1);
        right[k] = int16_t(-(k + 1));
    }
    std::array<int16_t, kStereoSamplesPerBlock> out{};
    tone::MixStereo(out.data(), left.data(), right.data(), kStereoSamplesPerBlock);
    for (int k = 0; k < kFramesPerBlock; ++k) {
        ASSERT_EQ(out[2 * k], k + 1);
        ASSERT_EQ(out[2 * k + 1], -(k + 1));
    }
}

} // namespace

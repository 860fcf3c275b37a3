// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tone stands at a frame of the queue: a new block put there must
// go on from the running time and the level the old one had reached, even
// inside a glide.

#include <queuedTone.h>
#include <toneSynthesis.h>

#include <gtest/gtest.h>

namespace {

using tone::kFramesPerBlock;

tone::QueuedBlock block(double time, int32_t fromAmp, int32_t amp)
{
    const tone::ChannelStart start{time, fromAmp, amp};
    return {{400, 400}, {start, start}, kFramesPerBlock};
}

double timeOf(int frames)
{
    return double(frames) / tone::kSampleRate;
}

TEST(QueuedTone, TellsTheRunningTimeAndLevelWhereTheQueueIsCut)
{
    struct Case {
        int back;
        int framesLeft;
        double time;
        int32_t amp;
    };
    // A block at 1000, one gliding to 2000, one at 2000.
    const Case cases[] = {
        {1, 3 * kFramesPerBlock - 1, timeOf(3 * kFramesPerBlock - 1), 2000},
        {kFramesPerBlock, 2 * kFramesPerBlock, timeOf(2 * kFramesPerBlock), 2000},
        {kFramesPerBlock + 1024, kFramesPerBlock + 1024, timeOf(kFramesPerBlock + 1024), 1500},
        {kFramesPerBlock + 1536, kFramesPerBlock + 512, timeOf(kFramesPerBlock + 512), 1250},
        {2 * kFramesPerBlock + 100, kFramesPerBlock - 100, timeOf(kFramesPerBlock - 100), 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.back);
        tone::QueuedTone queued;
        queued.add(block(0, 1000, 1000));
        queued.add(block(timeOf(kFramesPerBlock), 1000, 2000));
        queued.add(block(timeOf(2 * kFramesPerBlock), 2000, 2000));
        ASSERT_EQ(queued.frames(), 3 * kFramesPerBlock);

        const tone::TonePlace place = queued.cutBack(c.back);
        EXPECT_EQ(queued.frames(), c.framesLeft);
        for (int channel : {tone::kLeft, tone::kRight}) {
            EXPECT_DOUBLE_EQ(place.time[std::size_t(channel)], c.time);
            EXPECT_EQ(place.amp[std::size_t(channel)], c.amp);
        }
    }
}

TEST(QueuedTone, KnowsWhetherItsLastBlockSoundsTheSettings)
{
    tone::QueuedTone queued;
    EXPECT_FALSE(queued.endsAt({400, 400}, {1000, 1000})) << "an empty queue sounds nothing";
    queued.add(block(0, 1000, 2000));
    EXPECT_TRUE(queued.endsAt({400, 400}, {2000, 2000}));
    EXPECT_FALSE(queued.endsAt({400, 400}, {1000, 1000})) << "the level it glided from";
    EXPECT_FALSE(queued.endsAt({1000, 1000}, {2000, 2000}));
    // Only the newest blocks are kept, the oldest dropped.
    for (int i = 0; i < tone::QueuedTone::kKeptBlocks + 2; ++i)
        queued.add(block(0, 1000, 1000));
    EXPECT_EQ(queued.frames(), tone::QueuedTone::kKeptBlocks * kFramesPerBlock);
}

} // namespace

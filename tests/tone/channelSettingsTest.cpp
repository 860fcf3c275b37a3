// SPDX-License-Identifier: GPL-3.0-or-later
// The channel settings: both channels always carry one setting, and a block
// reading them while the window changes them sees old or new in both, never
// a new left beside an old right.

#include <channelSettings.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(ChannelSettings, StartSilentAndChangeBothChannelsTogether)
{
    tone::ChannelSettings channels;
    for (int ch : {tone::kLeft, tone::kRight}) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(channels.frequencies()[ch], 0);
        EXPECT_EQ(channels.amplitudes()[ch], 0);
        EXPECT_EQ(channels.runningTime(ch), 0.0);
    }

    channels.setBothFrequencies(600);
    channels.setBothAmplitudes(3000);
    channels.setRunningTime(tone::kLeft, 1.5);
    channels.setRunningTime(tone::kRight, 1.5);
    channels.resetBothRunningTimes();
    for (int ch : {tone::kLeft, tone::kRight}) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(channels.frequencies()[ch], 600);
        EXPECT_EQ(channels.amplitudes()[ch], 3000);
        EXPECT_EQ(channels.runningTime(ch), 0.0);
    }
}

TEST(ChannelSettings, AReaderNeverSeesTheChannelsApart)
{
    tone::ChannelSettings channels;
    std::atomic<bool> done = false;
    // The window, changing the level and the tone as fast as it can.
    std::thread window([&] {
        for (int32_t i = 0; !done.load(std::memory_order_relaxed); ++i) {
            channels.setBothAmplitudes(1000 + i % 2 * 1000);
            channels.setBothFrequencies(400 + i % 2 * 600);
        }
    });
    int apart = 0;
    for (int block = 0; block < 200000; ++block) {
        const tone::ChannelPair amp = channels.amplitudes();
        const tone::ChannelPair freq = channels.frequencies();
        apart += amp.left != amp.right || freq.left != freq.right;
    }
    done = true;
    window.join();
    EXPECT_EQ(apart, 0);
}

} // namespace

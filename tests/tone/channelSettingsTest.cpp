// SPDX-License-Identifier: GPL-3.0-or-later
// The channel settings: both channels always carry one setting, and a block
// reading them while the window changes them sees old or new in both, never
// a new left beside an old right.

#include <channelSettings.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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
    channels.setBothAmplitudes(1000);
    channels.setBothFrequencies(400);
    std::atomic<bool> started = false, done = false;
    // The window, changing the level and the tone as fast as it can.
    std::thread window([&] {
        started = true;
        for (int32_t i = 1; !done.load(std::memory_order_relaxed); ++i) {
            channels.setBothAmplitudes(1000 + i % 2 * 1000);
            channels.setBothFrequencies(400 + i % 2 * 600);
        }
    });
    while (!started)
        std::this_thread::yield();
    // Blocks read until plenty of changes were seen, or for a while on a
    // machine too busy to give the window much time.
    int apart = 0, changes = 0;
    int32_t last = 1000;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (changes < 100000 && std::chrono::steady_clock::now() < until) {
        const tone::ChannelPair amp = channels.amplitudes();
        const tone::ChannelPair freq = channels.frequencies();
        apart += amp.left != amp.right || freq.left != freq.right;
        changes += amp.left != last;
        last = amp.left;
    }
    done = true;
    window.join();
    EXPECT_GT(changes, 0);
    EXPECT_EQ(apart, 0);
}

} // namespace

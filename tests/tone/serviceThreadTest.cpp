// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeSoundDevice.h"

#include <serviceThread.h>
#include <soundDevice.h>
#include <soundAnalysis.h>
#include <speedChecks.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <string>
#include <sys/resource.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using tone::kFramesPerBlock;
using tonetest::FakeDevice;
using tonetest::FakeDeviceScript;
using Calls = std::vector<std::string>;

constexpr long double kRoundedTolerance = 0.5L + 1e-6L;
constexpr auto kLimit = 5s; // generous: only a hang reaches it

bool waitForEnd(const tone::TServiceThread &thread)
{
    const auto deadline = std::chrono::steady_clock::now() + kLimit;
    while (!thread.ended()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Checks that a queued block is the lab tone, the same in both channels, its
// first frame being frame `firstFrame` of the tone.
void expectToneBlock(const tonetest::StereoBlock &block, long firstFrame, int freq, int amp)
{
    EXPECT_TRUE(testsupport::channelsEqual(block));
    EXPECT_LE(testsupport::deviationFromToneAt(block, testsupport::kLeftChannel, freq, amp, firstFrame),
              kRoundedTolerance);
}

class ServiceThread : public testing::Test {
protected:
    void SetUp() override
    {
        channels.setBothFrequencies(400);
        channels.setBothAmplitudes(1000);
    }
    tone::ChannelSettings channels; // outlives every thread playing them
    std::unique_ptr<tone::TServiceThread> slot;
};

// Leaves the process a little more address space than it uses: too little
// for a thread's stack.
bool limitAddressSpace()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmSize:")) {
            const rlim_t used = std::stoull(line.substr(7)) * 1024;
            const rlimit limit{used + (2u << 20), used + (2u << 20)};
            return ::setrlimit(RLIMIT_AS, &limit) == 0;
        }
    }
    return false;
}

// Under limits where no thread can be made, switch-on reports it instead of
// ending the program, and the device check is not left waiting for good.
TEST_F(ServiceThread, WithNoThreadToBeHadNothingStartsAndTheNextCheckAsksAgain)
{
#if INTERFERENCE_SANITIZED
    GTEST_SKIP() << "a sanitizer cannot run within an address-space limit";
#endif
    EXPECT_EXIT(
        {
            FakeDevice device;
            if (!limitAddressSpace())
                std::_Exit(2);
            const bool started = tone::startServiceThread(slot, channels, device.factory);
            const bool firstCheck = tone::checkOutputDevice(100ms) == tone::DeviceCheck::NoThread;
            const bool secondCheck = tone::checkOutputDevice(100ms) == tone::DeviceCheck::NoThread;
            std::_Exit(!started && !slot && firstCheck && secondCheck ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(ServiceThread, QueuesTwoBlocksOfOneContinuous400HzSineAtOnce)
{
    FakeDevice device; // nothing finishes playing
    tone::startServiceThread(slot, channels, device.factory);
    ASSERT_TRUE(device.record->waitForBlocks(2, kLimit));
    slot.reset();

    const auto blocks = device.record->blocks();
    ASSERT_EQ(blocks.size(), 2u);
    for (int b = 0; b < 2; ++b)
        expectToneBlock(blocks[b], b * kFramesPerBlock, 400, 1000);
    EXPECT_EQ(channels.runningTime(tone::kLeft), channels.runningTime(tone::kRight));
}

TEST_F(ServiceThread, ASettingsChangeIsInTheNextFilledBlock)
{
    struct Case {
        const char *what;
        void (*change)(tone::ChannelSettings &);
        int freq;
        int amp;
    };
    const Case cases[] = {
        {"amplitude", [](tone::ChannelSettings &c) { c.setBothAmplitudes(2000); }, 400, 2000},
        {"frequency", [](tone::ChannelSettings &c) { c.setBothFrequencies(1000); }, 1000, 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The change comes after block 2 was queued, so block 3 is the first
        // filled after it.
        FakeDevice device({.playableBlocks = 3, .afterQueue = [this, &c](int index) {
                               if (index == 2)
                                   c.change(channels);
                           }});
        tone::startServiceThread(slot, channels, device.factory);
        ASSERT_TRUE(device.record->waitForBlocks(5, kLimit));
        slot.reset();

        const auto blocks = device.record->blocks();
        ASSERT_EQ(blocks.size(), 5u);
        for (int b = 0; b < 5; ++b) {
            SCOPED_TRACE(b);
            expectToneBlock(blocks[b], b * kFramesPerBlock, b < 3 ? 400 : c.freq, b < 3 ? 1000 : c.amp);
        }
    }
}

// A new setting wakes the thread, which puts a block of it over as much of
// the queue as the device lets go of: from the cut on, the tone goes on with
// no seam in its running time, at the new setting at once, or gliding there
// from the level it stood at.
TEST_F(ServiceThread, ANewSettingGoesOverTheQueuesTailWithoutASeam)
{
    struct Case {
        const char *what;
        bool glide;
        void (*change)(tone::ChannelSettings &);
        int freq;
        int amp;
    };
    const Case cases[] = {
        {"amplitude", false, [](tone::ChannelSettings &c) { c.setBothAmplitudes(2000); }, 400, 2000},
        {"frequency", false, [](tone::ChannelSettings &c) { c.setBothFrequencies(1000); }, 1000, 1000},
        {"gliding amplitude", true, [](tone::ChannelSettings &c) { c.setBothAmplitudes(2000); }, 400, 2000},
    };
    // More than a block back: the cut falls inside the first block.
    constexpr int kReplaceable = 3000;
    constexpr int kCut = 2 * kFramesPerBlock - kReplaceable;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        channels.setAmplitudeGlide(c.glide);
        FakeDevice device({.replaceableFrames = kReplaceable}); // nothing finishes playing
        tone::startServiceThread(slot, channels, device.factory);
        ASSERT_TRUE(device.record->waitForBlocks(2, kLimit));
        c.change(channels);
        ASSERT_TRUE(device.record->waitForCall("replace " + std::to_string(kReplaceable), kLimit));
        slot.reset();

        const std::vector<int16_t> stream = device.record->stream();
        ASSERT_EQ(testsupport::frameCount(stream), std::size_t(kCut + kFramesPerBlock));
        EXPECT_LE(testsupport::deviationFromToneAt(testsupport::framesOf(stream, 0, kCut), testsupport::kLeftChannel,
                                                   400, 1000, 0),
                  kRoundedTolerance);
        std::vector<int16_t> expected(kFramesPerBlock);
        double time = double(kCut) / tone::kSampleRate;
        tone::GlideTone(expected.data(), c.freq, c.glide ? 1000 : c.amp, c.amp, tone::kStereoSamplesPerBlock, time);
        const testsupport::StereoSamples tail = testsupport::framesOf(stream, kCut, SIZE_MAX);
        EXPECT_TRUE(testsupport::channelsEqual(tail));
        for (int k = 0; k < kFramesPerBlock; ++k)
            ASSERT_EQ(tail[std::size_t(2 * k)], expected[std::size_t(k)]) << "frame " << k << " of the new block";
    }
}

TEST_F(ServiceThread, AStopRequestWakesTheWaitResetsAndReleasesEverything)
{
    FakeDevice device;
    slot = std::make_unique<tone::TServiceThread>(channels, device.factory);
    ASSERT_TRUE(device.record->waitForBlocks(2, kLimit));
    slot->Terminate();
    ASSERT_TRUE(waitForEnd(*slot));
    // The wait ended on the request, not by its time limit, and the block
    // filled last was never queued.
    EXPECT_EQ(device.record->calls(), (Calls{"open", "queue", "queue", "reset", "close"}));
    EXPECT_FALSE(device.record->isOpen());
}

TEST_F(ServiceThread, EndsByItselfWhenTheDeviceDoesNotOpen)
{
    FakeDevice device({.openFails = true});
    tone::TServiceThread thread(channels, device.factory);
    ASSERT_TRUE(waitForEnd(thread)); // no stop request was raised
    EXPECT_EQ(device.record->calls(), Calls{"open failed"});
    EXPECT_FALSE(device.record->isOpen());
}

// A sound server that goes away while the tone plays, and comes back: the
// device is opened again about once a second, and the tone goes on from
// where it was, with no click of the pupil's.
TEST_F(ServiceThread, ALostDeviceIsOpenedAgainAboutOnceASecondAndTheToneGoesOn)
{
    struct Case {
        const char *what;
        FakeDeviceScript script;
        Calls untilBack;
    };
    const Case cases[] = {
        {"queue", {.failingReopens = 1, .failingQueue = 3, .playableBlocks = 10},
         {"open", "queue", "queue", "queue", "queue failed", "reset", "close", "open failed", "open", "queue"}},
        {"wait", {.failingReopens = 1, .failingWait = 2, .playableBlocks = 10},
         {"open", "queue", "queue", "queue", "wait failed", "reset", "close", "open failed", "open", "queue"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        FakeDevice device(c.script);
        const auto started = std::chrono::steady_clock::now();
        tone::startServiceThread(slot, channels, device.factory);
        ASSERT_TRUE(device.record->waitForBlocks(5, kLimit));
        const auto back = std::chrono::steady_clock::now() - started;
        slot.reset();

        const Calls calls = device.record->calls();
        ASSERT_GE(calls.size(), c.untilBack.size());
        EXPECT_EQ(Calls(calls.begin(), calls.begin() + long(c.untilBack.size())), c.untilBack);
        // Two tries a second apart: the failed one, then the one that opened.
        EXPECT_GE(back, 1900ms);
        if (kSpeedChecked) {
            EXPECT_LT(back, 3s);
        }
        // Every block queued continues the one tone.
        const auto blocks = device.record->blocks();
        for (std::size_t b = 0; b < blocks.size() && !HasFailure(); ++b)
            expectToneBlock(blocks[b], long(b) * kFramesPerBlock, 400, 1000);
    }
}

TEST_F(ServiceThread, AStopRequestWhileTheDeviceIsLostEndsTheThreadAtOnce)
{
    FakeDevice device({.failingReopens = 1000, .failingWait = 0});
    slot = std::make_unique<tone::TServiceThread>(channels, device.factory);
    ASSERT_TRUE(device.record->waitForCall("close", kLimit));
    const auto asked = std::chrono::steady_clock::now();
    slot->Terminate();
    ASSERT_TRUE(waitForEnd(*slot));
    if (kSpeedChecked) {
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 100ms);
    }
    EXPECT_FALSE(device.record->isOpen());
}

TEST_F(ServiceThread, FreeingItReturnsWhileADeadDeviceHoldsTheRelease)
{
    // A device whose reset does not return until the test lets it, as a
    // sound server that stopped answering holds it.
    std::promise<void> answer;
    FakeDevice device({.duringReset = [answered = answer.get_future().share()] { answered.wait(); }});
    auto thread = std::make_unique<tone::TServiceThread>(channels, device.factory);
    ASSERT_TRUE(device.record->waitForBlocks(2, kLimit));
    thread.reset(); // the program closing
    EXPECT_EQ(device.record->calls().back(), "reset"); // still held there

    answer.set_value();
    EXPECT_TRUE(device.record->waitForCall("close", kLimit)); // the thread finishes by itself
    EXPECT_EQ(device.record->blocks().size(), 2u);
}

TEST_F(ServiceThread, AQuickOffOnStartsTheNewThreadOnlyAfterTheOldOneEnded)
{
    FakeDevice first;
    tone::startServiceThread(slot, channels, first.factory);
    ASSERT_TRUE(first.record->waitForBlocks(2, kLimit));
    slot->Terminate(); // switched off, and at once on again

    bool firstClosedBeforeSecondOpened = false;
    FakeDevice second;
    tone::SoundDeviceFactory makeSecond = [&] {
        firstClosedBeforeSecondOpened = !first.record->isOpen() && first.record->calls().back() == "close";
        return second.factory();
    };
    tone::startServiceThread(slot, channels, makeSecond);
    ASSERT_TRUE(second.record->waitForBlocks(2, kLimit));
    slot.reset();

    EXPECT_TRUE(firstClosedBeforeSecondOpened);
    EXPECT_EQ(first.record->blocks().size(), 2u);
    // The new tone starts again from running time 0.
    const auto blocks = second.record->blocks();
    for (int b = 0; b < 2; ++b)
        expectToneBlock(blocks[b], b * kFramesPerBlock, 400, 1000);
}

} // namespace

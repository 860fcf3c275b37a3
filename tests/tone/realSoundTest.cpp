// The tone played through a real PulseAudio server (the private one of
// scripts/pulse-server.sh, found through PULSE_SERVER) into a null sink, and
// recorded from the sink's monitor. At 44100 Hz and full volume the null sink
// hands back the very samples played.

#include <labState.h>
#include <monitorRecorder.h>
#include <realService.h>
#include <serviceThread.h>
#include <soundAnalysis.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using namespace testsupport;

constexpr long double kOneUnit = 1.0L;
constexpr auto kHeardWithin = 3s; // generous: only a broken path reaches it

bool serverAnswers()
{
    return !serviceVariable("PULSE_SERVER").empty() && tone::outputDeviceAvailable();
}

MonitorRecorder::Condition playing(int freq, int amp)
{
    return [freq, amp](StereoSamples samples) { return endsInSteadyTone(samples, freq, amp); };
}

class RealSound : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_REAL_SERVICE(serverAnswers(), "the PulseAudio test server");
        ASSERT_TRUE(recorder.start()) << "parec recorded nothing";
        lab::resetLabState();
        lab::setBothFrequencies(400);
        lab::setBothAmplitudes(1000);
        tone::startServiceThread(slot);
    }

    // Waits for the tone, then checks a steady stretch of it sample by sample.
    void expectPlaying(int freq, int amp)
    {
        ASSERT_TRUE(recorder.waitUntil(playing(freq, amp), kHeardWithin))
            << "no steady " << freq << " Hz at peak " << amp << " was recorded";
        const std::vector<int16_t> samples = recorder.samples();
        const StereoSamples segment = lastFrames(samples, kSteadyFrames);
        EXPECT_EQ(peak(segment, kLeftChannel), amp);
        EXPECT_EQ(peak(segment, kRightChannel), amp);
        EXPECT_TRUE(channelsEqual(segment));
        EXPECT_NEAR(toneFrequency(segment, kLeftChannel), freq, 0.5);
        EXPECT_LE(bestStretchDeviation(samples.size(), freq, amp), kOneUnit);
    }

    // How far the closest of a few successive stretches strays from the
    // formula. A stretch can hold a dropout where the loaded machine let the
    // sound server run dry (the tone then goes on a little later); a wrong
    // synthesis strays in every stretch.
    long double bestStretchDeviation(std::size_t recordedSoFar, int freq, int amp)
    {
        constexpr int kStretches = 5;
        long double best = deviationFromTone(lastFrames(recorder.samples(), kSteadyFrames), kLeftChannel, freq, amp);
        std::size_t seen = recordedSoFar;
        for (int stretch = 1; stretch < kStretches && best > kOneUnit; ++stretch) {
            const std::size_t wanted = seen + 2 * kSteadyFrames;
            if (!recorder.waitUntil([wanted](StereoSamples s) { return s.size() >= wanted; }, kHeardWithin))
                break;
            const std::vector<int16_t> samples = recorder.samples();
            seen = samples.size();
            best = std::min(best, deviationFromTone(lastFrames(samples, kSteadyFrames), kLeftChannel, freq, amp));
        }
        return best;
    }

    MonitorRecorder recorder;
    std::unique_ptr<tone::TServiceThread> slot;
};

TEST_F(RealSound, PlaysThe400HzToneExactly)
{
    expectPlaying(400, 1000);
}

TEST_F(RealSound, ALouderLevelIsHeard)
{
    expectPlaying(400, 1000);
    lab::setBothAmplitudes(2000);
    expectPlaying(400, 2000);
}

TEST_F(RealSound, ANewFrequencyIsHeard)
{
    expectPlaying(400, 1000);
    lab::setBothFrequencies(1000);
    expectPlaying(1000, 1000);
}

TEST_F(RealSound, SilenceFollowsTheStopRequest)
{
    expectPlaying(400, 1000);
    slot->Terminate();
    const auto silent = [](StereoSamples samples) { return endsInSilence(samples, kSteadyFrames); };
    EXPECT_TRUE(recorder.waitUntil(silent, kHeardWithin));
    slot.reset();
    // Nothing is left to play once the thread has gone.
    recorder.recordFor(200ms);
    const std::vector<int16_t> samples = recorder.samples();
    EXPECT_EQ(peak(lastFrames(samples, kSteadyFrames), kLeftChannel), 0);
}

} // namespace

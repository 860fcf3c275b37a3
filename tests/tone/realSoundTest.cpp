// SPDX-License-Identifier: GPL-3.0-or-later
// The tone played through real sound servers into a null sink, and recorded
// from the sink's monitor: the private PulseAudio of scripts/pulse-server.sh
// (PULSE_SERVER) and the private PipeWire of scripts/pipewire-server.sh with
// its pipewire-pulse (PIPEWIRE_PULSE_SERVER). At 44100 Hz and full volume
// the null sink hands back the very samples played, so a recording can be
// held to the formula sample by sample.

#include <busyLoops.h>
#include <childProcess.h>
#include <monitorRecorder.h>
#include <privateSoundServer.h>
#include <realService.h>
#include <serviceThread.h>
#include <soundAnalysis.h>
#include <speedChecks.h>
#include <toneSynthesis.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;
using namespace testsupport;
using Clock = std::chrono::steady_clock;

struct SoundServer {
    const char *name;
    const char *variable; // names the address its CTest fixture started it at
    const char *script;
};

// Test logs name the server rather than dump its bytes.
void PrintTo(const SoundServer &server, std::ostream *out)
{
    *out << server.name;
}

const SoundServer kServers[] = {
    {"PulseAudio", "PULSE_SERVER", PULSE_SERVER_SCRIPT},
    {"PipeWire", "PIPEWIRE_PULSE_SERVER", PIPEWIRE_SERVER_SCRIPT},
};

constexpr long double kOneUnit = 1.0L;
constexpr auto kHeardWithin = 3s; // generous: only a broken path reaches it
constexpr auto kSteadyFor = 8s;
// parec on PipeWire can put a seam of its own at the start of a recording,
// even behind a writer without gaps.
constexpr std::size_t kSeamFrames = kRecordedRate / 20;
// Once the server is back, the tone must be heard again within this.
constexpr auto kBackWithin = 2s;

double secondsOf(std::size_t frames)
{
    return double(frames) / kRecordedRate;
}

class RealSound : public testing::TestWithParam<SoundServer> {
protected:
    void SetUp() override
    {
        address = serviceVariable(GetParam().variable);
        useServer(address);
        REQUIRE_REAL_SERVICE(!address.empty() && tone::outputDeviceAvailable(),
                             std::string("The ") + GetParam().name + " test server (" + GetParam().variable + ")");
        channels.setBothFrequencies(400);
        channels.setBothAmplitudes(1000);
    }

    // The lab's sound device reaches the server that PULSE_SERVER names.
    static void useServer(const std::string &server) { setenv("PULSE_SERVER", server.c_str(), 1); }

    static MonitorRecorder::Condition playing(int freq, int amp, std::size_t after = 0)
    {
        return [=](StereoSamples s) { return endsInSteadyTone(framesOf(s, after, SIZE_MAX), freq, amp); };
    }

    // Starts the tone and a recording of it once it plays.
    void startPlaying(MonitorRecorder &recorder)
    {
        tone::startServiceThread(slot, channels);
        ASSERT_TRUE(recorder.start()) << "parec recorded nothing";
        ASSERT_TRUE(recorder.waitUntil(playing(400, 1000), kHeardWithin)) << "no steady tone was recorded";
    }

    // Records `span` of what plays now, checking the server's streams as it
    // goes: one sink input, the same from start to end.
    std::vector<int16_t> recordOneStream(std::chrono::milliseconds span)
    {
        MonitorRecorder recorder("@DEFAULT_MONITOR@", address);
        EXPECT_TRUE(recorder.start()) << "parec recorded nothing";
        const std::vector<std::string> first = sinkInputs(address);
        EXPECT_EQ(first.size(), 1u) << "sink inputs at the start";
        for (auto until = Clock::now() + span; Clock::now() < until;) {
            recorder.recordFor(500ms);
            EXPECT_EQ(sinkInputs(address), first) << "the server's streams changed while the tone played";
        }
        return recorder.samples();
    }

    // The whole recording but its first 50 ms is one unbroken tone, exact
    // to the formula once aligned, the same in both channels.
    void expectUnbroken(const std::vector<int16_t> &recorded, int freq, int amp, std::chrono::seconds atLeast)
    {
        const StereoSamples stretch = framesOf(recorded, kSeamFrames, SIZE_MAX);
        ASSERT_GE(secondsOf(frameCount(stretch)), double(atLeast.count()) - 0.1) << "the recording is short";
        const std::vector<std::size_t> breaks = recurrenceBreaks(stretch, kLeftChannel, freq);
        EXPECT_TRUE(breaks.empty()) << breaks.size() << " breaks in " << secondsOf(frameCount(stretch))
                                    << " s, the first at " << secondsOf(breaks.front() + kSeamFrames) << " s";
        const std::vector<std::size_t> quiet = quietStretches(stretch, kLeftChannel, amp);
        EXPECT_TRUE(quiet.empty()) << quiet.size() << " slices of 10 ms below the level, the first at "
                                   << secondsOf(quiet.front() + kSeamFrames) << " s";
        EXPECT_TRUE(channelsEqual(stretch)) << "left and right differ";
        EXPECT_LE(deviationFromTone(stretch, kLeftChannel, freq, amp), kOneUnit);
    }

    // The tone player's last second is unbroken, and its audio thread still
    // plays when it is asked to end.
    void expectPlayerPlaysOnUnbroken(MonitorRecorder &recorder, ChildProcess &player)
    {
        recorder.recordFor(2s);
        const std::vector<int16_t> later = recorder.samples();
        expectUnbroken(std::vector<int16_t>(later.end() - 2 * (kRecordedRate + kSeamFrames), later.end()), 400, 1000,
                       1s);
        ASSERT_TRUE(player.sendSignal(SIGTERM));
        const auto exit = player.waitForExit(5s);
        ASSERT_TRUE(exit.has_value());
        EXPECT_TRUE(exit->exitedWith(0)) << "the audio thread had ended by itself";
    }

    std::string address;
    tone::ChannelSettings channels; // outlives the thread playing them
    std::unique_ptr<tone::TServiceThread> slot;
};

std::string serverName(const testing::TestParamInfo<SoundServer> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Servers, RealSound, testing::ValuesIn(kServers), serverName);

TEST_P(RealSound, PlaysOneUnbrokenExactToneInOneStream)
{
    MonitorRecorder heard("@DEFAULT_MONITOR@", address);
    ASSERT_NO_FATAL_FAILURE(startPlaying(heard));
    expectUnbroken(recordOneStream(kSteadyFor), 400, 1000, kSteadyFor);
}

TEST_P(RealSound, PlaysOneUnbrokenToneWithEveryCoreBusy)
{
    MonitorRecorder heard("@DEFAULT_MONITOR@", address);
    ASSERT_NO_FATAL_FAILURE(startPlaying(heard));
    const BusyLoops busy(kSteadyFor + 2s);
    expectUnbroken(recordOneStream(kSteadyFor), 400, 1000, kSteadyFor);
}

TEST_P(RealSound, ANewLevelAndFrequencyAreHeardPromptly)
{
    // A pupil's click comes anywhere inside a block; the new amplitude must
    // be at the sink within 200 ms every time (the recording's arrival,
    // an upper bound of when it played).
    constexpr auto kLimit = 200ms;
    MonitorRecorder recorder("@DEFAULT_MONITOR@", address);
    ASSERT_NO_FATAL_FAILURE(startPlaying(recorder));
    for (int change = 0; change < 8; ++change) {
        SCOPED_TRACE(change);
        recorder.recordFor(std::chrono::milliseconds(150 + 37 * change));
        const std::size_t before = recorder.frames();
        const auto changed = Clock::now();
        channels.setBothAmplitudes(2000);
        std::optional<std::size_t> louder;
        ASSERT_TRUE(recorder.waitUntil(
            [&](StereoSamples s) {
                louder = firstFrameLouderThan(framesOf(s, before, SIZE_MAX), 1000);
                return louder.has_value();
            },
            kHeardWithin))
            << "the new level was not heard";
        EXPECT_LE(recorder.arrivalOf(before + *louder) - changed, kLimit);
        channels.setBothAmplitudes(1000);
        ASSERT_TRUE(recorder.waitUntil(playing(400, 1000, recorder.frames()), kHeardWithin));
    }
    channels.setBothFrequencies(1000);
    EXPECT_TRUE(recorder.waitUntil(playing(1000, 1000, recorder.frames()), kHeardWithin))
        << "the new frequency was not heard";
}

// Changes of level come while blocks of the old one are queued, and each is
// written over the queue, with the glide of the physical model: the tone
// stays seamless throughout. Its level moves by at most the glide's step a
// sample; a block put at the wrong place would jump in phase or repeat, far
// beyond that.
TEST_P(RealSound, ChangesWrittenOverTheQueueLeaveOneSeamlessTone)
{
    // The recurrence's bound for a level moving by δ a sample, and one more
    // for the new glide's start, a whole amplitude.
    constexpr long double kGlideStep = 1000.0L / tone::kFramesPerBlock;
    constexpr long double kSeamless = 2 + 2 * kGlideStep + 1;
    channels.setAmplitudeGlide(true);
    MonitorRecorder recorder("@DEFAULT_MONITOR@", address);
    ASSERT_NO_FATAL_FAILURE(startPlaying(recorder));
    const std::size_t from = recorder.frames();
    for (int change = 0; change < 24; ++change) {
        channels.setBothAmplitudes(change % 2 == 0 ? 2000 : 1000);
        recorder.recordFor(std::chrono::milliseconds(30 + 23 * (change % 5)));
    }
    recorder.recordFor(400ms);
    const std::vector<int16_t> samples = recorder.samples();
    const StereoSamples stretch = framesOf(samples, from, SIZE_MAX);
    EXPECT_LE(largestRecurrenceResidual(stretch, kLeftChannel, 400), kSeamless);
    EXPECT_TRUE(quietStretches(stretch, kLeftChannel, 1000).empty()) << "the tone fell below its lower level";
    EXPECT_TRUE(channelsEqual(stretch)) << "left and right differ";
    EXPECT_GE(peak(lastFrames(stretch, kSteadyFrames), kLeftChannel), 1000);
}

// A machine without a sound server plays on ALSA's default output. Here that
// is ALSA's PulseAudio plugin in front of the test server, while the lab
// itself finds no server to talk to.
TEST_P(RealSound, WithoutASoundServerTheToneGoesToAlsa)
{
    const std::filesystem::path configuration =
        std::filesystem::temp_directory_path() / ("interference-alsa-" + std::to_string(getpid()) + ".conf");
    std::ofstream(configuration) << "</usr/share/alsa/alsa.conf>\n"
                                 << "pcm.!default { type pulse server \"" << address << "\" }\n";
    MonitorRecorder recorder("@DEFAULT_MONITOR@", address);
    ASSERT_TRUE(recorder.start()) << "parec recorded nothing";
    ChildProcess player;
    ASSERT_TRUE(player.start({TONE_PLAYER},
                             {"PULSE_SERVER=unix:/nonexistent/native", "ALSA_CONFIG_PATH=" + configuration.string()},
                             ChildProcess::Capture::Output));
    ASSERT_EQ(player.readLine(5s), "playing");
    const bool heard = recorder.waitUntil(playing(400, 1000), kHeardWithin);
    std::filesystem::remove(configuration);
    ASSERT_TRUE(heard) << "no steady tone was recorded";
    expectPlayerPlaysOnUnbroken(recorder, player);
}

TEST_P(RealSound, SilenceFollowsTheStopRequest)
{
    MonitorRecorder recorder("@DEFAULT_MONITOR@", address);
    ASSERT_NO_FATAL_FAILURE(startPlaying(recorder));
    slot->Terminate();
    const auto silent = [](StereoSamples samples) { return endsInSilence(samples, kSteadyFrames); };
    EXPECT_TRUE(recorder.waitUntil(silent, kHeardWithin));
    slot.reset();
    // Nothing is left to play once the thread has gone.
    recorder.recordFor(200ms);
    EXPECT_EQ(peak(lastFrames(recorder.samples(), kSteadyFrames), kLeftChannel), 0);
    EXPECT_TRUE(sinkInputs(address).empty());
}

// Nine quick clicks of the switch, from off: on, off, ... on. Every switch-on
// checks the device first, as the window does.
TEST_P(RealSound, ABurstOfNineSwitchClicksLeavesOneCleanTone)
{
    for (int click = 0; click < 9; ++click) {
        if (click % 2 == 1)
            slot->Terminate();
        else if (tone::outputDeviceAvailable())
            tone::startServiceThread(slot, channels);
        std::this_thread::sleep_for(std::chrono::milliseconds(15 + 10 * (click % 3)));
    }
    ASSERT_TRUE(slot && !slot->ended());
    std::this_thread::sleep_for(300ms);
    expectUnbroken(recordOneStream(3s), 400, 1000, 3s);
}

// The first sample of the tone is at the sink within 100 ms of switch-on.
TEST_P(RealSound, TheToneStartsPromptly)
{
    MonitorRecorder recorder("@DEFAULT_MONITOR@", address);
    ASSERT_TRUE(recorder.start()) << "parec recorded nothing";
    recorder.recordFor(100ms);
    const std::size_t before = recorder.frames();
    const auto clicked = Clock::now();
    ASSERT_TRUE(tone::outputDeviceAvailable());
    tone::startServiceThread(slot, channels);
    std::optional<std::size_t> first;
    ASSERT_TRUE(recorder.waitUntil(
        [&](StereoSamples s) {
            first = firstFrameLouderThan(framesOf(s, before, SIZE_MAX), 0);
            return first.has_value();
        },
        kHeardWithin));
    if (kSpeedChecked) {
        EXPECT_LE(recorder.arrivalOf(before + *first) - clicked, 100ms);
    }
}

// The process playing is stopped for 300 ms (as a loaded machine or a
// debugger can), longer than the device's buffer lasts. Once it goes on,
// the tone is back within a block (plus the recording's own latency), and
// then unbroken again.
TEST_P(RealSound, AStalledProcessPlaysAgainWithinABlock)
{
    constexpr auto kBackAfterStall = 46ms + 50ms;
    MonitorRecorder recorder("@DEFAULT_MONITOR@", address);
    ASSERT_TRUE(recorder.start()) << "parec recorded nothing";
    ChildProcess player;
    ASSERT_TRUE(player.start({TONE_PLAYER}, {"PULSE_SERVER=" + address}, ChildProcess::Capture::Output));
    ASSERT_EQ(player.readLine(5s), "playing");
    ASSERT_TRUE(recorder.waitUntil(playing(400, 1000), kHeardWithin)) << "no steady tone was recorded";

    ASSERT_TRUE(player.sendSignal(SIGSTOP));
    std::this_thread::sleep_for(300ms);
    const std::size_t stalled = recorder.frames();
    const auto resumed = Clock::now();
    ASSERT_TRUE(player.sendSignal(SIGCONT));
    ASSERT_TRUE(recorder.waitUntil(playing(400, 1000, stalled), kHeardWithin)) << "the tone did not come back";

    // Where the tone came back: the first loud frame after the last silent
    // 10 ms the stall left (none when the server kept playing throughout).
    const std::vector<int16_t> samples = recorder.samples();
    const StereoSamples after = framesOf(samples, stalled - std::min<std::size_t>(stalled, kRecordedRate), SIZE_MAX);
    const std::vector<std::size_t> silent = quietStretches(after, kLeftChannel, 1);
    if (kSpeedChecked && !silent.empty()) {
        const std::size_t back = std::size_t(frameCount(samples) - frameCount(after)) + silent.back() + 441;
        const auto heardAgain = recorder.arrivalOf(back);
        EXPECT_LE(heardAgain - resumed, kBackAfterStall)
            << "back after " << std::chrono::duration<double, std::milli>(heardAgain - resumed).count() << " ms";
    }
    expectPlayerPlaysOnUnbroken(recorder, player);
}

// The sound server dies while the tone plays and comes back at the same
// address: the generator stays on, and the tone returns by itself.
TEST_P(RealSound, TheToneComesBackByItselfWhenTheServerReturns)
{
    PrivateSoundServer own(GetParam().script);
    REQUIRE_REAL_SERVICE(own.start(), std::string("A private ") + GetParam().name + " server");
    useServer(own.server());
    {
        MonitorRecorder recorder("@DEFAULT_MONITOR@", own.server());
        ASSERT_NO_FATAL_FAILURE(startPlaying(recorder));
    }
    ASSERT_TRUE(own.kill()) << "the private server did not end";
    std::this_thread::sleep_for(1500ms);
    ASSERT_FALSE(slot->ended()) << "the audio thread ended with its server";

    ASSERT_TRUE(own.start()) << "the private server did not start again";
    const auto back = Clock::now();
    MonitorRecorder recorder("@DEFAULT_MONITOR@", own.server());
    ASSERT_TRUE(recorder.start()) << "parec recorded nothing";
    std::optional<std::size_t> first;
    EXPECT_TRUE(recorder.waitUntil(
        [&](StereoSamples s) {
            first = firstFrameLouderThan(s, 0);
            return first.has_value();
        },
        kBackWithin + 1s))
        << "the tone did not come back";
    if (first && kSpeedChecked) {
        EXPECT_LE(recorder.arrivalOf(*first) - back, kBackWithin);
    }
    EXPECT_TRUE(recorder.waitUntil(playing(400, 1000), kHeardWithin)) << "no steady tone after the return";
    EXPECT_EQ(sinkInputs(own.server()).size(), 1u);
    slot.reset();
}

} // namespace

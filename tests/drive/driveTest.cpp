// SPDX-License-Identifier: GPL-3.0-or-later
// The real program under a few thousand random events on the Xorg test
// display, playing into the PulseAudio null sink: afterwards it still runs
// and answers, has played one tone at a time and never louder than the
// loudest the lab plays, has not grown in memory, and closes with the
// display restored.
//
// The seed is printed; INTERFERENCE_DRIVE_SEED=N repeats a run.

#include "oneToneCheck.h"
#include "randomDrive.h"

#include <childProcess.h>
#include <interference.h>
#include <labProgram.h>
#include <labState.h>
#include <monitorRecorder.h>
#include <processStats.h>
#include <realService.h>
#include <soundAnalysis.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <iostream>
#include <random>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using namespace testsupport;
using Clock = std::chrono::steady_clock;

constexpr int kEvents = 3000;
constexpr int kEventsPerBatch = 50;
constexpr int kWarmUpEvents = 1000; // memory is compared from here on
static_assert(kWarmUpEvents % kEventsPerBatch == 0 && kEvents % kEventsPerBatch == 0);
// The whole drive must be over by then, however slow the machine.
constexpr auto kDriveLimit = 100s;
constexpr long kGrowthLimitKilobytes = 5 * 1024;
// Two tones at once would add up; one never goes above twice the top level.
constexpr int kLoudestTone = 2 * lab::kLevelTable.back().lev;
// Frames around jumps (a new frequency or level, a start or stop) are not
// explained by one sine; a second tone leaves nearly none explained.
constexpr double kUnexplainedShareLimit = 0.10;

std::uint32_t driveSeed()
{
    if (const char *given = std::getenv("INTERFERENCE_DRIVE_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
    return std::random_device{}();
}

// How often the test's own calculator was started (tests/support/sealedTest.sh).
int calculatorStarts()
{
    const char *log = std::getenv("INTERFERENCE_TEST_CALCULATOR_LOG");
    if (!log)
        return -1;
    std::ifstream starts(log);
    return static_cast<int>(std::count(std::istreambuf_iterator<char>(starts), {}, '\n'));
}

// Waits until the program has worked off the events sent to it: its
// processor time stands still (within one clock tick) for 200 ms.
bool settles(pid_t pid, std::chrono::seconds limit = 10s)
{
    const auto deadline = Clock::now() + limit;
    std::optional<double> before = cpuSeconds(pid);
    while (before && Clock::now() < deadline) {
        std::this_thread::sleep_for(200ms);
        const std::optional<double> now = cpuSeconds(pid);
        if (now && *now - *before <= 0.011)
            return true;
        before = now;
    }
    return false;
}

bool heard(MonitorRecorder &recorder, const MonitorRecorder::Condition &condition)
{
    return recorder.waitUntil(condition, 3s);
}

MonitorRecorder::Condition steadyTone(int freq, int amp)
{
    return [=](StereoSamples s) { return endsInSteadyTone(s, freq, amp); };
}

MonitorRecorder::Condition silence()
{
    return [](StereoSamples s) { return endsInSilence(s, kSteadyFrames); };
}

TEST(RandomDrive, TheLabSurvivesThousandsOfRandomEvents)
{
    const std::optional<TestDisplay> display = TestDisplay::fromEnvironment();
    REQUIRE_REAL_SERVICE(display && display->answers(), "The Xorg test display (INTERFERENCE_TEST_DISPLAY)");
    REQUIRE_REAL_SERVICE(!serviceVariable("PULSE_SERVER").empty(), "The PulseAudio test server (PULSE_SERVER)");
    ASSERT_GE(calculatorStarts(), 0) << "not run sealed: no calculator of the test's own";

    const std::uint32_t seed = driveSeed();
    std::cout << "random drive: seed " << seed << " (repeat with INTERFERENCE_DRIVE_SEED=" << seed << ")"
              << std::endl;
    SCOPED_TRACE("seed " + std::to_string(seed));

    const std::optional<DisplaySize> startSize = display->size();
    ASSERT_TRUE(startSize);
    MonitorRecorder recorder;
    ASSERT_TRUE(recorder.start()) << "nothing recorded from the null sink's monitor";
    LabProgram lab(*display, LAB_PROGRAM);
    ASSERT_TRUE(lab.start()) << "the lab's window did not appear";
    const pid_t pid = lab.process().pid();

    drive::RandomDrive pupil(seed, lab.window());
    const auto deadline = Clock::now() + kDriveLimit;
    std::optional<long> warmResident;
    for (int sent = 0; sent < kEvents;) {
        // The window loses no focus on this display, but asking again
        // costs nothing and keeps the keys aimed at it.
        std::vector<std::string> batch{"xdotool", "windowfocus", lab.window()};
        for (int i = 0; i < kEventsPerBatch; ++i, ++sent) {
            const std::vector<std::string> event = pupil.nextEvent();
            batch.insert(batch.end(), event.begin(), event.end());
        }
        ASSERT_TRUE(runCommand(batch, display->environment(), 30s).succeeded())
            << "xdotool failed before event " << sent;
        ASSERT_FALSE(lab.waitForExit(0ms)) << "the program ended by event " << sent;
        ASSERT_FALSE(lab.deviceMessage(0ms)) << "\"Ошибка аудиоустройства\" by event " << sent
                                             << ", with the sound server running";
        ASSERT_TRUE(Clock::now() < deadline) << "the drive ran out of time at event " << sent;
        if (sent == kWarmUpEvents) {
            ASSERT_TRUE(settles(pid)) << "the program stayed busy after event " << sent;
            warmResident = residentKilobytes(pid);
        }
    }
    ASSERT_TRUE(settles(pid)) << "the program stayed busy after the last event";
    // The clicks started the test's calculator, never one of the machine's.
    std::cout << "random drive: " << pupil.calculatorClicks() << " clicks on \"Калькулятор\", "
              << calculatorStarts() << " starts of the test's calculator" << std::endl;
    if (pupil.calculatorClicks() > 0) {
        EXPECT_GT(calculatorStarts(), 0) << "the clicks on \"Калькулятор\" started no calculator of the test's";
    }
    const std::optional<long> lastResident = residentKilobytes(pid);
    ASSERT_TRUE(warmResident && lastResident) << "no VmRSS in /proc/" << pid << "/status";
    std::cout << "random drive: resident " << *warmResident << " kB after " << kWarmUpEvents << " events, "
              << *lastResident << " kB after " << kEvents << std::endl;
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back from reuse for a while, so
    // the figures grow with every allocation; its leak check at the
    // program's end stands in for this comparison here.
    std::cout << "random drive: memory growth not judged under AddressSanitizer" << std::endl;
#else
    EXPECT_LT(*lastResident - *warmResident, kGrowthLimitKilobytes);
#endif

    const std::vector<int16_t> played = recorder.samples();
    EXPECT_LE(peak(played, kLeftChannel), kLoudestTone);
    EXPECT_LE(peak(played, kRightChannel), kLoudestTone);
    EXPECT_TRUE(channelsEqual(played));
    const drive::ToneCheck oneTone = drive::checkOneLabTone(played, kLeftChannel);
    std::cout << "random drive: " << oneTone.unexplainedFrames << " of " << oneTone.soundingFrames
              << " sounding frames not one lab tone" << std::endl;
    EXPECT_LT(oneTone.unexplainedShare(), kUnexplainedShareLimit);

    // Still answering, and in the state the events left it in: at 400 Hz
    // and level 1000 the switch stops and starts that tone.
    const int freq = lab::kFrequencyTable.front().ton, amp = lab::kLevelTable.front().lev;
    for (Point at :
         {labControls::kExperimentButton, labControls::kFrequencyButtons[0], labControls::kLevelButtons[0]})
        ASSERT_TRUE(lab.click(at));
    if (pupil.model().generatorOn) {
        EXPECT_TRUE(heard(recorder, steadyTone(freq, amp))) << "the generator should be on";
        ASSERT_TRUE(lab.click(labControls::kSwitchButton));
    }
    EXPECT_TRUE(heard(recorder, silence())) << "the generator should be off";
    ASSERT_TRUE(lab.click(labControls::kSwitchButton));
    EXPECT_TRUE(heard(recorder, steadyTone(freq, amp))) << "switching on plays no clean tone";
    // The microphone stands where the drags left it: taken there and put
    // where both paths are equal, a maximum, it doubles the tone.
    const int centre = (lab::bench::kLeftSourceX + lab::bench::kRightSourceX) / 2;
    ASSERT_TRUE(display->drag(lab.window(), labControls::microphoneGrip(pupil.model().microphoneLeft),
                              labControls::microphoneGrip(centre)));
    EXPECT_TRUE(heard(recorder, steadyTone(freq, 2 * amp))) << "the microphone was not where the drags left it";

    ASSERT_TRUE(lab.close());
    const std::optional<ProcessExit> exit = lab.waitForExit(5s);
    ASSERT_TRUE(exit) << "\"Закрыть\" did not end the program";
    EXPECT_TRUE(exit->exitedWith(0));
    EXPECT_EQ(display->size(), startSize);
    EXPECT_TRUE(heard(recorder, silence())) << "the tone went on after the end";
}

} // namespace

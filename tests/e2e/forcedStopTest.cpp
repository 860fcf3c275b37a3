// SPDX-License-Identifier: GPL-3.0-or-later
// Stop signals from outside end the lab the normal way: the tone stops, the
// display size of start-up comes back and the exit code is 0. So does one
// that comes while the lab starts; a repeated one finds the display back
// already; and a hang-up ignored at start (nohup) stays ignored.

#include "labSession.h"

#include <csignal>
#include <fstream>
#include <string>
#include <thread>

namespace e2e {
namespace {

using namespace testsupport;

class ForcedStop : public LabWithSound, public testing::WithParamInterface<int> {};

TEST_P(ForcedStop, WhileTheTonePlays)
{
    startOnTheBench();
    clickSwitch();
    expectTone(recorder, 400, 1000);

    ASSERT_TRUE(lab->sendSignal(GetParam()));
    expectEndsCleanly(kStopsWithin);
    expectSilence(recorder);
}

INSTANTIATE_TEST_SUITE_P(Signals, ForcedStop, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int> &info) {
                             return std::string(sigabbrev_np(info.param));
                         });

TEST_F(ForcedStop, DuringADragWithTheButtonHeld)
{
    startOnTheBench();
    clickSwitch();
    expectTone(recorder, 400, 1000);

    ASSERT_TRUE(lab->pressMicrophone());
    for (const int left : {250, 400, 487})
        ASSERT_TRUE(lab->moveMicrophoneTo(left));
    // The drag is live: the microphone stands at the maximum of order 0.
    expectTone(recorder, 400, 2000);

    ASSERT_TRUE(lab->sendSignal(SIGTERM));
    expectEndsCleanly(kStopsWithin);
    expectSilence(recorder);
    EXPECT_TRUE(lab->releaseMicrophone());
}

// Whether the process catches the signal, as /proc tells (SigCgt).
bool catches(pid_t pid, int signalNumber)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("SigCgt:"))
            return (std::stoull(line.substr(7), nullptr, 16) >> (signalNumber - 1)) & 1;
    }
    return false;
}

struct StartUpStop {
    const char *name;
    // From the program's start, or from the moment its handler is in place,
    // when the window is still being made.
    bool fromTheHandler;
    std::chrono::milliseconds delay;
};

void PrintTo(const StartUpStop &stop, std::ostream *os)
{
    *os << stop.name;
}

class StopDuringStartUp : public LabSession, public testing::WithParamInterface<StartUpStop> {};

TEST_P(StopDuringStartUp, OneSignalEndsTheLabWithTheDisplayBack)
{
    ASSERT_TRUE(lab->launch());
    if (GetParam().fromTheHandler) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!catches(lab->process().pid(), SIGTERM) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(catches(lab->process().pid(), SIGTERM)) << "the lab never caught SIGTERM";
    }
    std::this_thread::sleep_for(GetParam().delay);
    ASSERT_TRUE(lab->sendSignal(SIGTERM));

    const auto exit = lab->waitForExit(kStopsWithin);
    ASSERT_TRUE(exit) << "the stop signal was lost: the lab still runs";
    // Before its handler is in place the signal ends the program at once,
    // which is fine while the display is untouched.
    EXPECT_TRUE(exit->exitedWith(0) || exit->signal == SIGTERM)
        << "exit code " << exit->code << ", signal " << exit->signal;
    EXPECT_EQ(display->size(), kStartSize) << "the display was not restored";
}

INSTANTIATE_TEST_SUITE_P(
    Moments, StopDuringStartUp,
    testing::Values(StartUpStop{"AtStart5ms", false, 5ms}, StartUpStop{"AtStart50ms", false, 50ms},
                    StartUpStop{"OnceCaught", true, 0ms}, StartUpStop{"OnceCaught10ms", true, 10ms},
                    StartUpStop{"OnceCaught30ms", true, 30ms}),
    [](const testing::TestParamInfo<StartUpStop> &info) { return std::string(info.param.name); });

// The sound server hangs, so closing waits for the audio thread; a second
// signal meanwhile may end the lab at once, but the display is back by then.
using LabWithAFrozenSoundServer = LabPlayingOnItsOwnServer;

TEST_F(LabWithAFrozenSoundServer, ASecondSignalFindsTheDisplayBack)
{
    ASSERT_TRUE(server.freeze());
    ASSERT_TRUE(lab->sendSignal(SIGTERM));
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(display->size(), kStartSize) << "the display waits for the audio thread";

    lab->sendSignal(SIGTERM); // the lab may have ended meanwhile
    ASSERT_TRUE(lab->waitForExit(kStopsWithin)) << "the lab still runs";
    EXPECT_EQ(display->size(), kStartSize) << "the display was not restored";
}

TEST_F(LabSession, AHangUpIgnoredAtStartStaysIgnored)
{
    // As nohup starts it: the lab inherits the ignored signal.
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &previous), 0);
    const bool started = lab->start();
    ::sigaction(SIGHUP, &previous, nullptr);
    ASSERT_TRUE(started) << "the lab's window did not appear";

    ASSERT_TRUE(lab->sendSignal(SIGHUP));
    EXPECT_FALSE(lab->waitForExit(1s)) << "the hang-up ended a lab started under nohup";
    closeAndExpectPromptEnd();
}

} // namespace
} // namespace e2e

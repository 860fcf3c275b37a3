// SPDX-License-Identifier: GPL-3.0-or-later
// The sound server goes away while the tone plays. The lab neither hangs
// nor crashes: its switch still works, with the device message when no
// device is left, "Закрыть" still ends it promptly, and once the server is
// back the tone comes back by itself while the generator stays on, or the
// next switch-on plays again. Likewise a server that starts only after the
// lab is found at the next switch-on.

#include "labSession.h"
#include "realService.h"
#include "soundAnalysis.h"

#include <csignal>
#include <thread>

namespace e2e {
namespace {

using namespace testsupport;

class LabLosingItsSoundServer : public LabPlayingOnItsOwnServer {
protected:
    void SetUp() override
    {
        LabPlayingOnItsOwnServer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(server.kill()) << "the private sound server did not end";
    }
};

TEST_F(LabLosingItsSoundServer, KeepsWorkingAndStillCloses)
{
    clickSwitch(); // off
    clickSwitch(); // on again: the device check looks for a device
    const auto message = lab->deviceMessage(kStopsWithin);
    if (machineHasSoundCard()) {
        EXPECT_FALSE(message) << "the sound card's own device is left, yet the device message came";
    } else {
        ASSERT_TRUE(message) << "no device is left, yet the message \"Ошибка аудиоустройства\" did not come";
        ASSERT_TRUE(lab->dismissDeviceMessage(*message));
    }
    EXPECT_FALSE(lab->waitForExit(0ms)) << "the lab ended by itself";

    closeAndExpectPromptEnd();
}

// The message's own event loop must not keep a stop from outside from
// closing the lab.
TEST_F(LabLosingItsSoundServer, AStopSignalWhileTheMessageIsShownEndsCleanly)
{
    if (machineHasSoundCard())
        GTEST_SKIP() << "the sound card's own device is left, so no device message comes";
    clickSwitch(); // off
    clickSwitch(); // on again: no device is left
    ASSERT_TRUE(lab->deviceMessage(kStopsWithin)) << "the message \"Ошибка аудиоустройства\" did not come";

    ASSERT_TRUE(lab->sendSignal(SIGTERM));
    expectEndsCleanly(kStopsWithin);
}

TEST_F(LabLosingItsSoundServer, PlaysAgainOnceTheServerIsBack)
{
    clickSwitch(); // off
    ASSERT_TRUE(server.start()) << "the private sound server did not start again";
    MonitorRecorder recorder("@DEFAULT_MONITOR@", server.server());
    ASSERT_TRUE(recorder.start()) << "parec recorded nothing";

    clickSwitch(); // on
    expectTone(recorder, 400, 1000);

    closeAndExpectPromptEnd();
    expectSilence(recorder);
}

TEST_F(LabLosingItsSoundServer, TheToneComesBackByItselfOnceTheServerIsBack)
{
    constexpr auto kBackWithin = 2s;
    std::this_thread::sleep_for(1500ms); // the generator stays on
    ASSERT_TRUE(server.start()) << "the private sound server did not start again";
    const auto back = std::chrono::steady_clock::now();
    MonitorRecorder recorder("@DEFAULT_MONITOR@", server.server());
    ASSERT_TRUE(recorder.start()) << "parec recorded nothing";
    std::optional<std::size_t> first;
    ASSERT_TRUE(recorder.waitUntil(
        [&](StereoSamples s) {
            first = firstFrameLouderThan(s, 0);
            return first.has_value();
        },
        kHeardWithin))
        << "the tone did not come back by itself";
    EXPECT_LE(recorder.arrivalOf(*first) - back, kBackWithin);
    expectTone(recorder, 400, 1000);
    // Nothing of it was shown to the pupil.
    EXPECT_FALSE(lab->deviceMessage(0ms)) << "a device message came";

    closeAndExpectPromptEnd();
    expectSilence(recorder);
}

// A server that stops answering without going away: the lab must not wait
// for it with its window frozen.
using LabWithAHungSoundServer = LabPlayingOnItsOwnServer;

TEST_F(LabWithAHungSoundServer, StaysResponsiveAndStillCloses)
{
    ASSERT_TRUE(server.freeze());

    clickSwitch(); // off
    clickSwitch(); // on again: the device check gets no answer
    const auto message = lab->deviceMessage(kStopsWithin);
    ASSERT_TRUE(message) << "the window did not answer while the sound server hung";
    ASSERT_TRUE(lab->dismissDeviceMessage(*message));

    ASSERT_TRUE(lab->click(testsupport::labControls::kCloseButton));
    expectEndsCleanly(kStopsWithin);
}

class LabStartedBeforeItsSoundServer : public LabSession {
protected:
    PrivateSoundServer server{PULSE_SERVER_SCRIPT};
};

TEST_F(LabStartedBeforeItsSoundServer, FindsTheServerOnceItIsUp)
{
    if (machineHasSoundCard())
        GTEST_SKIP() << "the sound card's own device would be found before any server";
    startOnTheBench(server.environment());
    clickSwitch(); // on, with no device yet
    const auto message = lab->deviceMessage(kStopsWithin);
    ASSERT_TRUE(message) << "no device is there, yet the message \"Ошибка аудиоустройства\" did not come";
    ASSERT_TRUE(lab->dismissDeviceMessage(*message));
    clickSwitch(); // off

    REQUIRE_REAL_SERVICE(server.start(), "A private PulseAudio server (scripts/pulse-server.sh)");
    MonitorRecorder recorder("@DEFAULT_MONITOR@", server.server());
    ASSERT_TRUE(recorder.start()) << "parec recorded nothing";
    clickSwitch(); // on
    expectTone(recorder, 400, 1000);
    closeAndExpectPromptEnd();
}

} // namespace
} // namespace e2e

// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sound models heard through real sound servers: the private
// PulseAudio of scripts/pulse-server.sh (PULSE_SERVER) and the private
// PipeWire of scripts/pipewire-server.sh (PIPEWIRE_PULSE_SERVER), recorded
// from their null sink's monitor. The window plays on the system's default
// output as the program does; only the display and the calculator are fakes.

#include "fakePlatform.h"
#include "form/mainUnit.h"
#include "labDriver.h"
#include "soundModel.h"

#include <monitorRecorder.h>
#include <realService.h>
#include <soundAnalysis.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace std::chrono_literals;
using namespace testsupport;

struct SoundServer {
    const char *name;
    const char *variable; // names the address the server was started at
};

void PrintTo(const SoundServer &server, std::ostream *out)
{
    *out << server.name;
}

const SoundServer kServers[] = {
    {"PulseAudio", "PULSE_SERVER"},
    {"PipeWire", "PIPEWIRE_PULSE_SERVER"},
};

// Long enough for a change to pass the device's queue and its one block of
// glide, with a steady tenth of a second to measure after it.
constexpr auto kSettleAndMeasure = 450ms;
// A steady tone's peak is its amplitude to within a unit: the rounding, and
// the nearest sample to a crest missing it by a fraction of a unit.
constexpr int kPeakTolerance = 1;
constexpr int kMinimumBesideTheCentre = 511;

lab::TeacherSettings soundChoice(lab::SoundModel model, lab::Phase phase)
{
    lab::TeacherSettings settings;
    settings.soundModel = model;
    settings.phase = phase;
    return settings;
}

class SoundModelRealSound : public testing::TestWithParam<SoundServer>
{
protected:
    void SetUp() override
    {
        const std::string address = serviceVariable(GetParam().variable);
        // The window's ALSA output reaches the server that PULSE_SERVER names.
        setenv("PULSE_SERVER", address.c_str(), 1);
        REQUIRE_REAL_SERVICE(!address.empty() && tone::outputDeviceAvailable(),
                             std::string("The ") + GetParam().name + " test server (" + GetParam().variable + ")");
        recorder = std::make_unique<MonitorRecorder>("@DEFAULT_MONITOR@", address);
        // The journal in a scratch folder, never the user's.
        form = std::make_unique<TForm1>(SoundOutput{}, platform::PlatformServices{screenMode, calculator}, LabSettings{},
                                        JournalFolders{scratch.filePath("reports"), scratch.filePath("journal.json")});
        form->Button2Click();
    }

    // Switches the generator on and waits until its steady tone is recorded.
    void switchOnAndListen()
    {
        form->Button8Click();
        const int amplitude = form->channels().amplitudes().left;
        ASSERT_TRUE(recorder->start()) << "parec recorded nothing";
        ASSERT_TRUE(recorder->waitUntil([&](StereoSamples s) { return endsInSteadyTone(s, 400, amplitude); }, 3s))
            << "no steady tone of " << amplitude << " was recorded";
    }


    // The peak heard over the last tenth of a second once a change has settled.
    int heardAfterSettling()
    {
        recorder->recordFor(kSettleAndMeasure);
        return peak(lastFrames(recorder->samples(), kSteadyFrames), kLeftChannel);
    }

    int heardAt(int left)
    {
        LabDriver(*form).moveMicrophoneTo(left);
        return heardAfterSettling();
    }

    int playing() const { return form->channels().amplitudes().left; }

    std::shared_ptr<FakeDisplayState> display = std::make_shared<FakeDisplayState>();
    platform::ScreenMode screenMode{std::make_unique<FakeDisplayMode>(display)};
    FakeCalculator calculator{std::make_shared<int>(0),
                              std::make_shared<platform::CalculatorStart>(platform::CalculatorStart::Failed)};
    std::unique_ptr<MonitorRecorder> recorder;
    QTemporaryDir scratch;
    std::unique_ptr<TForm1> form; // goes first, stopping its tone
};

std::string serverName(const testing::TestParamInfo<SoundServer> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Servers, SoundModelRealSound, testing::ValuesIn(kServers), serverName);

TEST_P(SoundModelRealSound, TheMinimumBesideTheCentreIsNearSilenceAndADragHasNoClick)
{
    form->setTeacherSettings(soundChoice(lab::SoundModel::Physical, lab::Phase::InPhase));
    ASSERT_NO_FATAL_FAILURE(switchOnAndListen());
    const std::size_t listened = recorder->frames();
    const int atStart = playing();

    // A jump to the centre, then a drag a centimetre at a time, about as fast
    // as a hand moves, to the minimum beside it.
    const int loudest = heardAt(lab::bench::kCentreLeft);
    const int atCentre = playing();
    for (int left = lab::bench::kCentreLeft + 1; left <= kMinimumBesideTheCentre; ++left) {
        LabDriver(*form).moveMicrophoneTo(left);
        recorder->recordFor(10ms);
    }
    const int quietest = heardAfterSettling();

    EXPECT_NEAR(loudest, 2000, kPeakTolerance);
    EXPECT_NEAR(quietest, playing(), kPeakTolerance);
    EXPECT_LE(quietest * 10, loudest);

    // Every change glides in across one block: the level moves by at most
    // the largest change over that block's length per sample. A step, the
    // described model's way, would stray by up to the whole change.
    const std::vector<int16_t> samples = recorder->samples();
    const StereoSamples heard = framesOf(samples, listened, SIZE_MAX);
    const long double largestStep = std::max(std::abs(atStart - atCentre), atCentre - playing()) / 2048.0L;
    const long double residual = largestRecurrenceResidual(heard, kLeftChannel, 400);
    std::printf("%s | loudest %d | quietest %d | largest recurrence residual %.3Lf, allowed %.3Lf\n",
                GetParam().name, loudest, quietest, residual, 2 + 2 * largestStep);
    EXPECT_LE(residual, 2 + 2 * largestStep + 1e-9L);
    EXPECT_TRUE(channelsEqual(heard)) << "the microphone's one sound plays on both channels";
}

TEST_P(SoundModelRealSound, FivePlacesSoundAsEachModelAndPhaseExpect)
{
    ASSERT_NO_FATAL_FAILURE(switchOnAndListen());
    const int places[] = {100, 300, lab::bench::kCentreLeft, kMinimumBesideTheCentre, 809};
    for (lab::SoundModel model : {lab::SoundModel::Described, lab::SoundModel::Physical}) {
        for (lab::Phase phase : {lab::Phase::InPhase, lab::Phase::Antiphase}) {
            const lab::TeacherSettings settings = soundChoice(model, phase);
            form->setTeacherSettings(settings);
            for (int left : places) {
                const int expected = lab::evaluateInterference(left, 83, 1000, settings).amplitude;
                const int heard = heardAt(left);
                std::printf("%s | %s | %s | m = %d | expected %d | heard %d\n", GetParam().name,
                            model == lab::SoundModel::Physical ? "physical" : "described",
                            phase == lab::Phase::Antiphase ? "antiphase" : "in phase", left, expected, heard);
                EXPECT_EQ(playing(), expected) << "m = " << left;
                EXPECT_NEAR(heard, expected, kPeakTolerance) << "m = " << left;
            }
        }
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's run of the lab from start to close on the real display and
// sound server: the display mode, the tone, the maximum heard twice as loud,
// and a prompt, clean end.

#include "labSession.h"

namespace e2e {
namespace {

using namespace testsupport;

TEST_F(LabWithSound, APupilsRunFromStartToClose)
{
    startOnTheBench();
    clickSwitch();
    expectTone(recorder, 400, 1000);

    // At 487 both paths are 472 cm long: a maximum of order 0, played twice
    // as loud. The rays trail the microphone by one move, but the maximum
    // test takes the position of the last one.
    ASSERT_TRUE(lab->dragMicrophoneTo(487));
    expectTone(recorder, 400, 2000);
    // At 809 the paths differ by 508 cm, 6.12 wavelengths: no maximum.
    ASSERT_TRUE(lab->dragMicrophoneTo(809));
    expectTone(recorder, 400, 1000);

    closeAndExpectPromptEnd();
    expectSilence(recorder);
}

// The generator's buttons while the tone plays, one after the other: what is
// heard follows each.
TEST_F(LabWithSound, TheGeneratorButtonsChangeWhatIsHeard)
{
    startOnTheBench();
    clickSwitch();
    expectTone(recorder, 400, 1000);

    struct Step {
        const char *button;
        Point at;
        int freq;
        int amp;
    };
    const Step steps[] = {
        {"frequency \"4\"", labControls::kFrequencyButtons[3], 1000, 1000},
        {"level \"3\"", labControls::kLevelButtons[2], 1000, 3000},
        {"frequency \"2\"", labControls::kFrequencyButtons[1], 600, 3000},
        {"level \"1\"", labControls::kLevelButtons[0], 600, 1000},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.button);
        ASSERT_TRUE(lab->click(step.at));
        expectTone(recorder, step.freq, step.amp);
    }
    closeAndExpectPromptEnd();
}

TEST_F(LabWithSound, TheSwitchStopsTheToneAndStartsItAgain)
{
    startOnTheBench();
    clickSwitch();
    expectTone(recorder, 400, 1000);
    clickSwitch();
    expectSilence(recorder);
    clickSwitch();
    expectTone(recorder, 400, 1000);
    closeAndExpectPromptEnd();
}

TEST_F(LabWithSound, ClosingWithoutEverSwitchingOnRestoresTheDisplay)
{
    startOnTheBench();
    closeAndExpectPromptEnd();
    expectSilence(recorder);
}

} // namespace
} // namespace e2e

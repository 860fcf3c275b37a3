// SPDX-License-Identifier: GPL-3.0-or-later
// However the lab ends, the display comes back to the mode it had at start,
// its refresh rate included; one lab runs per display; and a start that is
// not to change the mode leaves it alone. The display starts these tests at
// 1280 x 1024 at 75 Hz, which a restore by size alone turns into 60 Hz.

#include "labSession.h"

#include <csignal>
#include <string>

namespace e2e {
namespace {

using namespace testsupport;

// A crash must not leave the pupil's screen changed for longer than this.
constexpr auto kRestoredWithin = 2s;

using DisplayRestore = LabAtTheStartMode;

class AbruptEnd : public DisplayRestore, public testing::WithParamInterface<int> {};

TEST_P(AbruptEnd, TheModeComesBackWithoutAnotherStart)
{
    startOnTheBench();
    const pid_t watchdog = watchdogOf(lab->process().pid());

    ASSERT_TRUE(lab->sendSignal(GetParam()));
    ASSERT_TRUE(lab->waitForExit(kStopsWithin)) << "the lab still runs";
    expectModeWithin(kStartModeAt75Hz, kRestoredWithin);
    if (watchdog != 0) {
        EXPECT_TRUE(endsWithin(watchdog, kRestoredWithin)) << "the watchdog outlived its work";
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, AbruptEnd, testing::Values(SIGSEGV, SIGABRT, SIGKILL),
                         [](const testing::TestParamInfo<int> &info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// Killed with its watchdog (as a whole session may be), the lab leaves a
// record that the next start on the display finds.
TEST_F(DisplayRestore, AfterTheWatchdogWasKilledTooTheNextStartPutsTheModeBack)
{
    startOnTheBench();
    const pid_t watchdog = watchdogOf(lab->process().pid());
    ASSERT_NE(watchdog, 0) << "no watchdog runs beside the lab";
    ASSERT_EQ(::kill(watchdog, SIGKILL), 0);
    ASSERT_TRUE(endsWithin(watchdog, kStopsWithin));
    ASSERT_TRUE(lab->sendSignal(SIGKILL));
    ASSERT_TRUE(lab->waitForExit(kStopsWithin));
    ASSERT_EQ(display->size(), kLabSize) << "nothing was left to put back";

    runNextLab(kStartModeAt75Hz);
}

// "Закрыть" and a stop signal put back the mode itself, not one of its size.
class RefreshRate : public LabSession, public testing::WithParamInterface<const char *> {};

TEST_P(RefreshRate, ComesBackWithTheMode)
{
    ASSERT_TRUE(display->setMode(GetParam()));
    startOnTheBench();
    closeAndExpectPromptEnd();
    expectModeWithin(GetParam(), 0ms);
}

INSTANTIATE_TEST_SUITE_P(Modes, RefreshRate, testing::Values(kStartMode, kStartModeAt75Hz),
                         [](const testing::TestParamInfo<const char *> &info) {
                             return info.param == std::string(kStartMode) ? "At60Hz" : "At75Hz";
                         });

TEST_F(DisplayRestore, ASecondStartShowsTheRunningLabAndLeavesTheMode)
{
    startOnTheBench();
    // Out of sight, as behind other windows or minimised.
    ASSERT_TRUE(runCommand({"xdotool", "windowunmap", "--sync", lab->window()}, display->environment())
                    .succeeded());

    LabProgram second(*display, LAB_PROGRAM, labEnvironment());
    ASSERT_TRUE(second.launch());
    const auto exit = second.waitForExit(kStopsWithin);
    ASSERT_TRUE(exit) << "a second lab runs on the display";
    EXPECT_TRUE(exit->exitedWith(0)) << "exit code " << exit->code << ", signal " << exit->signal;
    EXPECT_EQ(display->size(), kLabSize);
    EXPECT_EQ(display->windowsOf(lab->process().pid(), LabProgram::kTitle).size(), 1u)
        << "the running lab's window was not brought back";

    closeAndExpectPromptEnd();
    expectModeWithin(kStartModeAt75Hz, 0ms);
}

struct ModeLeftAloneCase {
    const char *name;
    Environment environment;
    std::vector<std::string> arguments;
};

void PrintTo(const ModeLeftAloneCase &start, std::ostream *os)
{
    *os << start.name;
}

// The mode stays as it is while the lab runs and after it ends.
class ModeLeftAlone : public DisplayRestore, public testing::WithParamInterface<ModeLeftAloneCase> {};

TEST_P(ModeLeftAlone, WhileTheLabRunsAndAfter)
{
    ASSERT_TRUE(lab->launch(GetParam().environment, GetParam().arguments));
    ASSERT_TRUE(lab->waitForWindow()) << "the lab's window did not appear";
    expectModeWithin(kStartModeAt75Hz, 0ms);
    ASSERT_TRUE(lab->sendSignal(SIGTERM));
    const auto exit = lab->waitForExit(kStopsWithin);
    ASSERT_TRUE(exit && exit->exitedWith(0));
    expectModeWithin(kStartModeAt75Hz, 0ms);
}

// A high-density screen: the window at its scale would not fit 1024 x 768.
INSTANTIATE_TEST_SUITE_P(
    Starts, ModeLeftAlone,
    testing::Values(ModeLeftAloneCase{"DoubleDensity", {"QT_SCALE_FACTOR=2"}, {}},
                    ModeLeftAloneCase{"OneAndAQuarterDensity", {"QT_SCALE_FACTOR=1.25"}, {}},
                    ModeLeftAloneCase{"KeepDisplayOption", {}, {"--keep-display"}}),
    [](const testing::TestParamInfo<ModeLeftAloneCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace e2e

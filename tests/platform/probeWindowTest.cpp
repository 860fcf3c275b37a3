// SPDX-License-Identifier: GPL-3.0-or-later
// The platform pieces in a running program on the real dummy Xorg, driven
// through the xdotool helpers the end-to-end tests use.

#include "realService.h"
#include "testDisplay.h"

#include <gtest/gtest.h>

#include <Qt>

#include <csignal>
#include <functional>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testsupport::DisplaySize;
using testsupport::Point;

constexpr DisplaySize kStartSize{1280, 1024};
constexpr DisplaySize kLabSize{1024, 768};
// Must be the same text as the title set in probeWindow.cpp, as the window is looked up by it.
constexpr std::string_view kTitle = "Проба платформы (xdotool)";

// Runs the probe program on the test display, sends it input through display_ and reads back the
// lines it prints. Reading consumes lines, so each test has to ask for them in the order the probe
// writes them.
class ProbeWindowOnTestDisplay : public testing::Test {
protected:
    void SetUp() override
    {
        display_ = testsupport::TestDisplay::fromEnvironment();
        REQUIRE_REAL_SERVICE(display_ && display_->answers(),
                             "The test X display (INTERFERENCE_TEST_DISPLAY)");
        // Has to come before the probe starts: the probe saves the size it finds and restores that
        // one at its end.
        ASSERT_TRUE(testsupport::runCommand({"xrandr", "-s", "1280x1024"}, display_->environment()).succeeded());

        testsupport::Environment environment = display_->environment();
        environment.push_back("QT_QPA_PLATFORM="); // the probe chooses, as the lab does
        ASSERT_TRUE(probe_.start({PROBE_PATH}, environment, testsupport::ChildProcess::Capture::Output));
        // The probe prints this after switching the display and showing its window, so both have
        // been asked for by now. With another platform plugin the name differs and no line
        // matches.
        ASSERT_TRUE(nextLineWhere([](const std::string &l) { return l == "ready xcb"; }));
        window_ = display_->findWindow(kTitle).value_or("");
        ASSERT_FALSE(window_.empty()) << "the probe's window did not appear";
    }

    void TearDown() override
    {
        // Tests that send no stop signal never let the probe reach its own restore, so the size is
        // put back here.
        if (display_ && display_->answers())
            testsupport::runCommand({"xrandr", "-s", "1280x1024"}, display_->environment());
    }

    // Reads the probe's report up to the first line that matches.
    std::optional<std::string> nextLineWhere(const std::function<bool(const std::string &)> &wanted)
    {
        // The ten seconds count for each line, not for the whole search. Lines that do not match
        // are dropped and cannot be read again.
        while (auto line = probe_.readLine(10s)) {
            if (wanted(*line))
                return line;
        }
        return std::nullopt;
    }

    // The lines up to and with the first that starts with prefix.
    std::vector<std::string> linesUpTo(std::string_view prefix)
    {
        std::vector<std::string> lines;
        // When no further line comes, the lines so far are returned without the wanted one, so a
        // caller must check the last.
        while (auto line = probe_.readLine(10s)) {
            lines.push_back(*line);
            if (line->starts_with(prefix))
                break;
        }
        return lines;
    }

    std::optional<std::string> nextLineStarting(std::string_view prefix)
    {
        return nextLineWhere([prefix](const std::string &l) { return l.starts_with(prefix); });
    }

    std::optional<testsupport::TestDisplay> display_;
    testsupport::ChildProcess probe_;
    std::string window_;
};

TEST_F(ProbeWindowOnTestDisplay, ClickAndDragArriveAtWindowCoordinates)
{
    ASSERT_TRUE(display_->click(window_, {30, 40}));
    // The numbers are x, y and the buttons held after the event: 1 is the left button, and the
    // release shows 0 because nothing is down any more.
    EXPECT_EQ(nextLineStarting("press"), "press 30 40 1");
    EXPECT_EQ(nextLineStarting("release"), "release 30 40 0");

    ASSERT_TRUE(display_->drag(window_, {50, 60}, {250, 160}, 10));
    // Also skips the moves that brought the pointer to the start, so the lines collected next
    // begin after the press.
    EXPECT_EQ(nextLineStarting("press"), "press 50 60 1");
    std::vector<std::string> lines = linesUpTo("release");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "release 250 160 0");
    // With the release taken off, every line left must be a move.
    lines.pop_back();
    EXPECT_GE(lines.size(), 2u) << "the moves in between must arrive, not only the end";
    for (const std::string &move : lines)
        EXPECT_TRUE(move.starts_with("move ") && move.ends_with(" 1")) << move << ": a move with the button down";
}

TEST_F(ProbeWindowOnTestDisplay, TypedTextAndNamedKeysArrive)
{
    ASSERT_TRUE(display_->typeText(window_, "83,5"));
    for (const char *expected : {"8", "3", ",", "5"}) {
        const auto line = nextLineStarting("key");
        ASSERT_TRUE(line.has_value());
        // A line reads "key <code> <text>", for example "key 56 8" for the 8. Comparing the end
        // checks the text without relying on the code.
        EXPECT_TRUE(line->ends_with(std::string(" ") + expected)) << *line;
    }
    ASSERT_TRUE(display_->pressKeys(window_, {"BackSpace", "Return"}));
    // Only the key code is compared, as the text of these keys is a control character.
    EXPECT_TRUE(nextLineStarting("key " + std::to_string(Qt::Key_Backspace)));
    EXPECT_TRUE(nextLineStarting("key " + std::to_string(Qt::Key_Return)));
}

// WithParamInterface adds just the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class ProbeStopSignal : public ProbeWindowOnTestDisplay, public testing::WithParamInterface<int> {};

TEST_P(ProbeStopSignal, ClosesNormallyAndRestoresTheDisplay)
{
    // SetUp has waited for the ready line, which follows the switch, so the lab size must already
    // be in place.
    EXPECT_EQ(display_->size(), kLabSize);

    ASSERT_TRUE(probe_.sendSignal(GetParam()));

    EXPECT_EQ(nextLineStarting("stop"), "stop " + std::to_string(GetParam()));
    EXPECT_EQ(nextLineStarting("closed"), "closed");
    // The size is checked only after the exit, so the restore must have outlasted the probe's
    // connection.
    const auto exit = probe_.waitForExit(10s);
    ASSERT_TRUE(exit.has_value()) << "the probe did not end";
    EXPECT_TRUE(exit->exitedWith(0)) << "code " << exit->code << ", signal " << exit->signal;
    EXPECT_EQ(display_->size(), kStartSize);
}

INSTANTIATE_TEST_SUITE_P(Stop, ProbeStopSignal, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int> &info) {
                             // Gives INT, TERM and HUP, which are valid in test names; this is a
                             // glibc extension.
                             return std::string(sigabbrev_np(info.param));
                         });

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The display mode on the real dummy Xorg (scripts/xorg-server.sh), checked
// both with our own query and with xrandr.

#include "screenMode.h"
#include "xrandrDisplayMode.h"

#include "realService.h"
#include "testDisplay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace platform {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScreenSize; failed comparisons and the SCOPED_TRACE below then show "1024x768".
void PrintTo(const ScreenSize &size, std::ostream *os)
{
    *os << size.width << "x" << size.height;
}
} // namespace platform

namespace {

using platform::ScreenSize;
using testsupport::DisplaySize;

constexpr ScreenSize kStartSize{1280, 1024};
constexpr ScreenSize kLabSize{1024, 768};

// Keeps two connections to one X display: mode_ sets the start size before a test and puts it back
// after, while lab_ makes the changes under test. A test that leaves another size behind therefore
// does not affect the next one.
class XrandrOnTestDisplay : public testing::Test {
protected:
    void SetUp() override
    {
        display_ = testsupport::TestDisplay::fromEnvironment();
        REQUIRE_REAL_SERVICE(display_ && display_->answers(),
                             "The test X display (INTERFERENCE_TEST_DISPLAY)");
        mode_ = platform::XrandrDisplayMode::open(display_->name().c_str());
        ASSERT_NE(mode_, nullptr);
        ASSERT_TRUE(mode_->setSize(kStartSize)) << "the display must offer 1280x1024";
        // The one the tests drive, on a connection of its own as the lab's is.
        lab_ = platform::XrandrDisplayMode::open(display_->name().c_str());
        ASSERT_NE(lab_, nullptr);
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even when SetUp skipped or failed, so mode_ can still be null
        // here.
        if (mode_)
            mode_->setSize(kStartSize);
    }

    // The size as a fresh connection and as xrandr see it.
    void expectSize(ScreenSize expected)
    {
        // A new connection can know only what the server holds, so nothing remembered by lab_ or
        // mode_ can make the check pass. A failed ASSERT ends just this helper; the calling test
        // goes on.
        auto fresh = platform::XrandrDisplayMode::open(display_->name().c_str());
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->currentSize(), expected);
        EXPECT_EQ(display_->size(), (DisplaySize{expected.width, expected.height}));
    }

    std::optional<testsupport::TestDisplay> display_;
    std::unique_ptr<platform::XrandrDisplayMode> mode_;
    std::unique_ptr<platform::XrandrDisplayMode> lab_;
};

TEST_F(XrandrOnTestDisplay, SetScreenModeSwitchesToTheLabSizeAndBack)
{
    EXPECT_EQ(platform::currentScreenSize(*lab_), kStartSize);

    EXPECT_TRUE(platform::SetScreenMode(*lab_, kLabSize.width, kLabSize.height));
    expectSize(kLabSize);
    EXPECT_EQ(platform::currentScreenSize(*lab_), kLabSize);

    EXPECT_TRUE(platform::SetScreenMode(*lab_, kStartSize.width, kStartSize.height));
    expectSize(kStartSize);
}

TEST_F(XrandrOnTestDisplay, AskingForTheSizeItHasSucceedsWithoutChange)
{
    // SetUp has already set this size, so the request must count as a success although there is
    // nothing to switch.
    EXPECT_TRUE(platform::SetScreenMode(*lab_, kStartSize.width, kStartSize.height));
    expectSize(kStartSize);
}

TEST_F(XrandrOnTestDisplay, ASizeWithoutAModeFailsAndLeavesTheMode)
{
    // Starting from the lab size rather than the start size also exposes a failed request that
    // falls back to 1280x1024.
    ASSERT_TRUE(platform::SetScreenMode(*lab_, kLabSize.width, kLabSize.height));
    // Near misses as well as nonsense: 1024x767 is one line short of a real mode, 768x1024 has the
    // sides of one swapped, and 65535 is the largest 16-bit number.
    const ScreenSize unknown[] = {{1000, 700}, {1024, 767}, {768, 1024}, {0, 0}, {0, 768}, {65535, 65535}};
    for (const ScreenSize size : unknown) {
        SCOPED_TRACE(testing::PrintToString(size));
        EXPECT_FALSE(platform::SetScreenMode(*lab_, size.width, size.height));
        expectSize(kLabSize);
    }
}

// The restore at the end must reach the server even when the program ends
// straight after it, without closing its connection.
TEST_F(XrandrOnTestDisplay, AChangeIsCompleteWhenSetSizeReturns)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child opens its own connection, because sharing the parent's sockets after a fork
        // would mix up the two X conversations.
        auto mode = platform::XrandrDisplayMode::open(display_->name().c_str());
        const bool switched = mode && mode->setSize(kLabSize);
        // _exit runs no destructors or exit handlers, so mode is never destroyed and cannot flush
        // or close the connection on the way out. The exit code is the only report the parent
        // gets.
        _exit(switched ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    expectSize(kLabSize);
}

// A second monitor to the right of the first. The dummy driver reports such
// an output connected after some probes and disconnected after others.
class XrandrWithTwoMonitors : public XrandrOnTestDisplay {
protected:
    void SetUp() override
    {
        XrandrOnTestDisplay::SetUp();
        // An ASSERT or a skip in the base SetUp returns from that function only. Without this
        // check the xrandr calls below would go on and use display_ even when it is empty.
        if (IsSkipped() || HasFatalFailure())
            return;
        // An output accepts --mode only for modes on its list; 800x600 is added for the primary
        // output test.
        for (const char *mode : {"1024x768", "800x600"})
            ASSERT_TRUE(xrandr({"--addmode", "DUMMY1", mode}));
        ASSERT_TRUE(xrandr({"--output", "DUMMY1", "--mode", "1024x768", "--right-of", "DUMMY0"}));
    }
    void TearDown() override
    {
        if (display_ && display_->answers()) {
            xrandr({"--output", "DUMMY1", "--off"});
            // The size is set on the primary output, so DUMMY0 has to be primary again before the
            // base TearDown asks for the start size.
            xrandr({"--output", "DUMMY0", "--primary"});
        }
        XrandrOnTestDisplay::TearDown();
    }

    // The arguments are taken by value so that the program name can be put in front of them.
    bool xrandr(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), "xrandr");
        return testsupport::runCommand(arguments, display_->environment()).succeeded();
    }
    std::string xrandrReport() const
    {
        return testsupport::runCommand({"xrandr", "--current"}, display_->environment()).output;
    }
};

TEST_F(XrandrWithTwoMonitors, TheOtherMonitorKeepsItsModeAndPlace)
{
    ASSERT_TRUE(platform::SetScreenMode(*lab_, kLabSize.width, kLabSize.height));
    EXPECT_EQ(platform::currentScreenSize(*lab_), kLabSize);
    // DUMMY1 stays at x = 1280 although DUMMY0 is now only 1024 wide, so the whole screen still
    // spans 1280 + 1024 = 2304. Its height is that of the taller monitor: 768 here, 1024 after the
    // switch back.
    EXPECT_EQ(display_->size(), (DisplaySize{1280 + 1024, 768}));
    // The open middle part accepts both "connected" and "disconnected", since the driver may
    // report either.
    EXPECT_THAT(xrandrReport(), testing::ContainsRegex("DUMMY1 [a-z ]+ 1024x768\\+1280\\+0"));

    ASSERT_TRUE(platform::SetScreenMode(*lab_, kStartSize.width, kStartSize.height));
    EXPECT_EQ(display_->size(), (DisplaySize{1280 + 1024, 1024}));
    EXPECT_THAT(xrandrReport(), testing::HasSubstr("DUMMY0 connected primary 1280x1024+0+0"));
}

TEST_F(XrandrWithTwoMonitors, ThePrimaryOutputIsTheOneUsed)
{
    ASSERT_TRUE(xrandr({"--output", "DUMMY1", "--primary"}));
    // This is the 1024x768 that SetUp gave DUMMY1, not a switch by the lab; DUMMY0 is still at
    // 1280x1024.
    EXPECT_EQ(platform::currentScreenSize(*lab_), kLabSize);

    ASSERT_TRUE(platform::SetScreenMode(*lab_, 800, 600));
    const std::string report = xrandrReport();
    EXPECT_THAT(report, testing::ContainsRegex("DUMMY1 [a-z ]*primary 800x600\\+1280\\+0"));
    EXPECT_THAT(report, testing::HasSubstr("DUMMY0 connected 1280x1024+0+0"));

    ASSERT_TRUE(xrandr({"--noprimary"}));
    // DUMMY1 is at 800x600 by now, so 1280x1024 can only have come from DUMMY0.
    EXPECT_EQ(platform::currentScreenSize(*lab_), kStartSize) << "without a primary, the first connected";
}

} // namespace

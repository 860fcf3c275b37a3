// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's run at its own display size, on a display that notes every
// request: what is saved, what is switched, and what is put back.

#include "screenMode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::ScreenSize;
using platform::VideoMode;

// Runs ScreenMode against a display that exists only in memory, so no real screen changes.
// LoggingDisplay answers from a DisplayLog and writes the size and mode requests into it as text,
// while the fixture keeps its own share of the same log. A test sets the log's flags first, drives
// save, switch and restore through screenMode(), and then compares both the request strings and
// the mode that is left. Reading the size or mode is not recorded, so the expected lists hold only
// attempts to change something.
struct DisplayLog {
    VideoMode mode{{1280, 1024}, 75000};
    bool readable = true;
    bool refusesSizes = false;
    // Only the size is known to this display: setMode falls back to setSize.
    bool knowsRates = true;
    std::vector<std::string> requests;
};

std::string describe(ScreenSize size)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

class LoggingDisplay final : public platform::DisplayMode {
public:
    explicit LoggingDisplay(std::shared_ptr<DisplayLog> log) : log_(std::move(log)) {}

    std::optional<ScreenSize> currentSize() override
    {
        if (!log_->readable)
            return std::nullopt;
        return log_->mode.size;
    }
    bool setSize(ScreenSize size) override
    {
        // Noted before the refusal check, so a refused size still shows up: the SizeRefused case
        // expects "size 1024x768" in the log although the mode stays 1280x1024.
        log_->requests.push_back("size " + describe(size));
        if (log_->refusesSizes)
            return false;
        // A plain size request sets the rate to 60000, unlike the 75000 at the start. That
        // difference tells a restore of the whole mode from one that brings back the size alone.
        log_->mode = {size, 60000};
        return true;
    }
    std::optional<VideoMode> currentMode() override
    {
        if (!log_->knowsRates)
            return DisplayMode::currentMode();
        if (!log_->readable)
            return std::nullopt;
        return log_->mode;
    }
    bool setMode(VideoMode mode) override
    {
        if (!log_->knowsRates)
            return DisplayMode::setMode(mode);
        log_->requests.push_back("mode " + describe(mode.size) + "@" + std::to_string(mode.refreshMilliHertz));
        log_->mode = mode;
        return true;
    }

private:
    std::shared_ptr<DisplayLog> log_;
};

class ScreenModeTest : public testing::Test {
protected:
    platform::ScreenMode &screenMode()
    {
        // Created on the first call and then kept, so what was saved carries over to the later
        // calls of the same test. The display itself is handed over to ScreenMode; only the shared
        // log lets the test look inside.
        if (!screenMode_)
            screenMode_ = std::make_unique<platform::ScreenMode>(std::make_unique<LoggingDisplay>(log));
        return *screenMode_;
    }

    std::shared_ptr<DisplayLog> log = std::make_shared<DisplayLog>();

private:
    std::unique_ptr<platform::ScreenMode> screenMode_;
};

TEST_F(ScreenModeTest, TheRunPutsBackTheSavedModeRateAndAllOnce)
{
    screenMode().saveScreenMode();
    EXPECT_EQ(screenMode().saved_screen_w(), 1280);
    EXPECT_EQ(screenMode().saved_screen_h(), 1024);

    EXPECT_TRUE(screenMode().switchScreenMode(1024, 768));
    EXPECT_FALSE(screenMode().switchScreenMode(1024, 768)) << "one switch a run";
    screenMode().restoreScreenMode();
    screenMode().restoreScreenMode();

    // Four calls leave two entries: the second switch and the second restore must not reach the
    // display. The way back is a mode request because a size request could not bring back 75000.
    EXPECT_EQ(log->requests, (std::vector<std::string>{"size 1024x768", "mode 1280x1024@75000"}));
    EXPECT_EQ(log->mode, (VideoMode{{1280, 1024}, 75000}));
}

TEST_F(ScreenModeTest, ADisplayThatKnowsOnlySizesGetsTheSizeBack)
{
    log->knowsRates = false;
    screenMode().saveScreenMode();
    ASSERT_TRUE(screenMode().switchScreenMode(1024, 768));
    screenMode().restoreScreenMode();
    // Both entries are sizes, since setMode logs nothing of its own when knowsRates is false. The
    // final mode is not compared here: setSize leaves the rate at 60000.
    EXPECT_EQ(log->requests, (std::vector<std::string>{"size 1024x768", "size 1280x1024"}));
}

// Whenever no switch took place, the end of the run asks nothing of the display.
struct NoSwitchCase {
    const char *name;
    // Filled by position in the table below. The first two are copied into the log, the last two
    // decide which calls are made: true, false, true, true is a readable, willing display that is
    // left alone and still saved.
    bool readable, refusesSizes, leaveAlone, save;
    ScreenSize asked;
    std::vector<std::string> requests;
};

class ScreenModeWithoutSwitch : public ScreenModeTest, public testing::WithParamInterface<NoSwitchCase> {};

TEST_P(ScreenModeWithoutSwitch, RestoresNothing)
{
    const NoSwitchCase &c = GetParam();
    log->readable = c.readable;
    log->refusesSizes = c.refusesSizes;
    if (c.leaveAlone)
        screenMode().leaveScreenModeAlone();
    if (c.save)
        screenMode().saveScreenMode();
    EXPECT_FALSE(screenMode().switchScreenMode(c.asked.width, c.asked.height));
    screenMode().restoreScreenMode();
    EXPECT_EQ(log->requests, c.requests);
    EXPECT_EQ(log->mode, (VideoMode{{1280, 1024}, 75000}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenModeWithoutSwitch,
    testing::Values(NoSwitchCase{"NothingSaved", true, false, false, false, {1024, 768}, {}},
                    NoSwitchCase{"SizeUnreadable", false, false, false, true, {1024, 768}, {}},
                    NoSwitchCase{"LeftAlone", true, false, true, true, {1024, 768}, {}},
                    NoSwitchCase{"SizeRefused", true, true, false, true, {1024, 768}, {"size 1024x768"}},
                    NoSwitchCase{"ZeroSize", true, false, false, true, {0, 768}, {}}),
    [](const testing::TestParamInfo<NoSwitchCase> &info) { return std::string(info.param.name); });

TEST_F(ScreenModeTest, AnUnreadableDisplaySavesNoSize)
{
    log->readable = false;
    screenMode().saveScreenMode();
    EXPECT_EQ(screenMode().saved_screen_w(), 0);
    EXPECT_EQ(screenMode().saved_screen_h(), 0);
    EXPECT_EQ(platform::currentScreenSize(screenMode().display()), (ScreenSize{0, 0}));
}

} // namespace

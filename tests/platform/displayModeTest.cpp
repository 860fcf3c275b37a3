// The display mode on the real dummy Xorg (scripts/xorg-server.sh), checked
// both with our own query and with xrandr.

#include "platform/screenMode.h"
#include "platform/xrandrDisplayMode.h"

#include "realService.h"
#include "testDisplay.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace platform {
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
        previous_ = platform::installDisplayMode(platform::XrandrDisplayMode::open(display_->name().c_str()));
    }
    void TearDown() override
    {
        if (mode_)
            mode_->setSize(kStartSize);
        if (previous_)
            platform::installDisplayMode(std::move(previous_));
    }

    // The size as a fresh connection and as xrandr see it.
    void expectSize(ScreenSize expected)
    {
        auto fresh = platform::XrandrDisplayMode::open(display_->name().c_str());
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->currentSize(), expected);
        EXPECT_EQ(display_->size(), (DisplaySize{expected.width, expected.height}));
    }

    std::optional<testsupport::TestDisplay> display_;
    std::unique_ptr<platform::XrandrDisplayMode> mode_;
    std::unique_ptr<platform::DisplayMode> previous_;
};

TEST_F(XrandrOnTestDisplay, SetScreenModeSwitchesToTheLabSizeAndBack)
{
    EXPECT_EQ(platform::currentScreenSize(), kStartSize);

    EXPECT_TRUE(platform::SetScreenMode(kLabSize.width, kLabSize.height));
    expectSize(kLabSize);
    EXPECT_EQ(platform::currentScreenSize(), kLabSize);

    EXPECT_TRUE(platform::SetScreenMode(kStartSize.width, kStartSize.height));
    expectSize(kStartSize);
}

TEST_F(XrandrOnTestDisplay, AskingForTheSizeItHasSucceedsWithoutChange)
{
    EXPECT_TRUE(platform::SetScreenMode(kStartSize.width, kStartSize.height));
    expectSize(kStartSize);
}

TEST_F(XrandrOnTestDisplay, ASizeWithoutAModeFailsAndLeavesTheMode)
{
    ASSERT_TRUE(platform::SetScreenMode(kLabSize.width, kLabSize.height));
    const ScreenSize unknown[] = {{1000, 700}, {1024, 767}, {768, 1024}, {0, 0}, {0, 768}, {65535, 65535}};
    for (const ScreenSize size : unknown) {
        SCOPED_TRACE(testing::PrintToString(size));
        EXPECT_FALSE(platform::SetScreenMode(size.width, size.height));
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
        auto mode = platform::XrandrDisplayMode::open(display_->name().c_str());
        const bool switched = mode && mode->setSize(kLabSize);
        _exit(switched ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    expectSize(kLabSize);
}

} // namespace

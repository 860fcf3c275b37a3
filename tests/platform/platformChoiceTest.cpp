// SPDX-License-Identifier: GPL-3.0-or-later
// Under the offscreen platform the display is never touched, even with a
// real X display in DISPLAY: the window's tests run that way.

#include "displayModeFactory.h"

#include "realService.h"
#include "testDisplay.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

namespace {

TEST(OffscreenPlatform, DisplayModeChangesNothing)
{
    const auto display = testsupport::TestDisplay::fromEnvironment();
    REQUIRE_REAL_SERVICE(display && display->answers(),
                         "The test X display (INTERFERENCE_TEST_DISPLAY)");
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    const auto before = display->size();
    ASSERT_TRUE(before.has_value());

    auto mode = platform::createDisplayMode();
    const bool asked = mode->setSize({1024, 768}) || mode->setSize({1280, 1024});

    EXPECT_FALSE(asked);
    EXPECT_EQ(display->size(), before);
    // What it reports is Qt's idea of the screen, so a restore is harmless.
    const auto reported = mode->currentSize();
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(reported->width, QGuiApplication::primaryScreen()->size().width());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (const auto display = testsupport::TestDisplay::fromEnvironment())
        qputenv("DISPLAY", QByteArray::fromStdString(display->name()));
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's two screens: the trace of the tone and the level meter,
// drawn from the selection and the amplitude played into the persistent
// images of the bench.

#include "generator/levelMeter.h"
#include "controls/pictureBox.h"
#include "screenProbes.h"
#include "windowFixture.h"

#include <QPushButton>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The screens are the bench's, open before the generator is used.
class DisplaysTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form->buildWorkPages();
    }
};

TEST_F(DisplaysTest, WithTheGeneratorOffBothScreensAreEmptyAndDark)
{
    form->Button10Click(); // a level to show, were the generator on
    form->Graf();
    form->urov();
    EXPECT_TRUE(onlyScreen(control<PictureBox>("Img_graf")->picture()));
    EXPECT_TRUE(onlyScreen(control<PictureBox>("Img_ur")->picture()));
}

TEST_F(DisplaysTest, TheTraceIsASineWhoseWavesShortenWithTheTone)
{
    form->Button8Click();
    for (const lab::FrequencyRow &row : lab::kFrequencyTable) {
        const int ton = row.ton;
        SCOPED_TRACE(ton);
        control<QPushButton>(row.button.data())->click();
        ASSERT_EQ(form->bench().selection().ton, ton);
        const QImage trace = control<PictureBox>("Img_graf")->picture();
        // It starts on the centre line, and its first peak, drawn downwards,
        // lies a quarter period on.
        const auto start = litRuns(trace, 0);
        ASSERT_FALSE(start.empty());
        EXPECT_LE(start.front().first, 55);
        EXPECT_GE(start.back().second, 54);
        const double quarter = std::numbers::pi / 2 / (ton / 4000.0);
        // The rounded sine is flat about its peak: take the middle of the
        // deepest columns.
        int deepestY = 0;
        std::vector<int> deepest;
        for (int x = 1; x < quarter * 2; ++x) {
            const auto runs = litRuns(trace, x);
            ASSERT_FALSE(runs.empty()) << x;
            const int y = runs.back().second;
            if (y > deepestY)
                deepestY = y, deepest.clear();
            if (y == deepestY)
                deepest.push_back(x);
        }
        EXPECT_NEAR((deepest.front() + deepest.back()) / 2.0, quarter, 1.0);
        EXPECT_NEAR(deepestY, 80, 1);
        // Within rows 30 to 80 and its two pen pixels, clear of the read-out.
        for (int x = 0; x < trace.width(); ++x)
            for (const auto &[first, last] : litRuns(trace, x)) {
                EXPECT_GE(first, 28) << x;
                EXPECT_LE(last, 82) << x;
            }
    }
}

TEST(LevelMeter, OneRowPer500UnitsWithHalvesToEven)
{
    // 1250 and 1750 are exact halves: they round to the even row count.
    const int cases[][2] = {{1000, 2}, {1250, 2}, {1750, 4}, {2000, 4}, {4000, 8}, {8000, 16}};
    for (const auto &[amplitude, rows] : cases)
        EXPECT_EQ(levelMeterRows(amplitude), rows) << amplitude;
}

TEST_F(DisplaysTest, TheMeterShowsOneRowOfFourBarsPer500UnitsOfTheAmplitudePlayed)
{
    struct Case {
        void (TForm1::*level)();
        bool atMaximum;
        int amplitude;
        int rows;
    };
    const Case cases[] = {
        {&TForm1::Button9Click, false, 1000, 2},
        {&TForm1::Button10Click, false, 2000, 4},
        {&TForm1::Button16Click, false, 4000, 8},
        {&TForm1::Button16Click, true, 8000, 16},
    };
    form->Button8Click();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amplitude);
        (form.get()->*c.level)();
        if (c.atMaximum)
            form->reson(487); // the bench centre
        ASSERT_EQ(form->channels().amplitudes().left, c.amplitude);
        form->urov();
        const QImage meter = control<PictureBox>("Img_ur")->picture();
        for (int x : {30, 45, 60, 75}) {
            const auto runs = litRuns(meter, x);
            ASSERT_EQ(int(runs.size()), c.rows) << x;
            // Stacked upwards from y = 92 in steps of 4.
            for (int row = 0; row < c.rows; ++row) {
                const int y = 92 - 4 * row;
                const auto &[first, last] = runs[c.rows - 1 - row];
                EXPECT_TRUE(first <= y && y <= last + 1) << "row " << row;
            }
        }
        // Gaps between the bars and on both sides stay dark.
        for (int x : {20, 38, 53, 68, 85})
            EXPECT_TRUE(litRuns(meter, x).empty()) << x;
    }
}

TEST_F(DisplaysTest, TheMetersBottomRowIsWarmYellowAndTheRestDriftAtRandom)
{
    form->Button8Click();
    form->Button16Click();
    form->reson(487); // the bench centre: 8000
    std::vector<QRgb> tops;
    for (int redraw = 0; redraw < 2; ++redraw) {
        form->urov();
        const QImage meter = control<PictureBox>("Img_ur")->picture();
        EXPECT_EQ(meter.pixel(30, 92) | 0xff000000, qRgb(255, 220, 120));
        tops.push_back(meter.pixel(30, 32));
        // Red and green only fall, blue only rises.
        EXPECT_LE(qRed(tops.back()), 255);
        EXPECT_GE(qRed(tops.back()), 255 - 135);
        EXPECT_GE(qGreen(tops.back()), 220 - 135);
        EXPECT_GE(qBlue(tops.back()), 120);
    }
    // Fifteen steps of three random draws each: two redraws that end in the
    // same shade are all but impossible.
    EXPECT_NE(tops[0], tops[1]);
}

} // namespace

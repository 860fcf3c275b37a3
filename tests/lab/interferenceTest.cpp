// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The described model, the teacher's default, as the bench reads it with
// the generator on.
lab::BenchReading readingAt(int m, int lambda, int lev)
{
    // A new bench for each reading keeps the level, place and generator state of one case from
    // reaching the next.
    lab::Bench bench;
    // With the generator off the amplitude reads 0, and the level checks below would fail.
    bench.setGeneratorOn(true);
    // The frequency stays at 400 Hz whatever lambda is, so the wavelength alone sets the cases
    // apart.
    bench.chooseFrequency(400, lambda);
    bench.chooseLevel(lev);
    bench.moveMicrophone(m);
    return bench.test();
}

struct RailCase {
    int m;
    int lambda;
    int a, b, d;
    bool maximum;
    // This is the text shown to the pupil, empty where the place is no maximum.
    const char *order;
    int amplitude;
};

TEST(Interference, PositionsAlongTheRail)
{
    // The centre is at 487, where both paths are 472. One step to either side swaps a and b and
    // gives d = 1, still a maximum of order 0 because 1 · 10 < 83. At the right end 508 leaves 10
    // over 6 · 83, and 10 · 10 is not below 83.
    const RailCase cases[] = {
        {100, 83, 246, 828, 582, true, "7", 2000}, // start position: 582 / 83 = 7.01
        {487, 83, 472, 472, 0, true, "0", 2000},   // bench centre
        {487, 33, 472, 472, 0, true, "0", 2000},
        {486, 83, 472, 473, 1, true, "0", 2000},
        {488, 83, 473, 472, 1, true, "0", 2000},
        {809, 83, 766, 258, 508, false, "", 1000}, // right end: 508 / 83 = 6.12
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "m = " << c.m << ", lambda = " << c.lambda);
        const auto r = readingAt(c.m, c.lambda, 1000);
        EXPECT_EQ(r.a, c.a);
        EXPECT_EQ(r.b, c.b);
        EXPECT_EQ(r.d, c.d);
        EXPECT_EQ(r.maximum, c.maximum);
        EXPECT_EQ(r.amplitude, c.amplitude);
        const auto texts = lab::interferenceTexts(r);
        EXPECT_EQ(texts.pathLeft, std::to_string(c.a));
        EXPECT_EQ(texts.pathRight, std::to_string(c.b));
        EXPECT_EQ(texts.order, c.order);
        EXPECT_EQ(texts.level, std::to_string(c.amplitude));
    }
}

TEST(Interference, OnlyDifferencesJustAboveAWholeWavelengthCount)
{
    // d mod lambda below a tenth of lambda: 0..8 for 83, 0..3 for 33.
    for (int lambda : {83, 55, 41, 33}) {
        // This is a tenth of lambda rounded up: 83 gives 92 / 10 = 9, so 8 passes and 9 fails; 33
        // gives 4.
        const int limit = (lambda + 9) / 10; // first remainder that fails
        for (int m = 100; m <= 809; ++m) {
            const auto r = readingAt(m, lambda, 1000);
            EXPECT_EQ(r.maximum, r.d % lambda < limit) << "m = " << m << ", lambda = " << lambda;
        }
    }
}

TEST(Interference, SweepOverTheRailFindsEveryOrder)
{
    // The start position has d = 582, and whole division by each wavelength gives its highest
    // order: 582 / 83 = 7, 582 / 55 = 10, 582 / 41 = 14, 582 / 33 = 17.
    const std::pair<int, int> highestOrder[] = {{83, 7}, {55, 10}, {41, 14}, {33, 17}};
    for (const auto &[lambda, highest] : highestOrder) {
        std::set<int> orders;
        for (int m = 100; m <= 809; ++m) {
            const auto r = readingAt(m, lambda, 1000);
            if (r.maximum)
                orders.insert(r.order);
        }
        // Comparing whole sets catches a skipped order as well as one beyond the highest.
        std::set<int> expected;
        for (int k = 0; k <= highest; ++k)
            expected.insert(k);
        EXPECT_EQ(orders, expected) << "lambda = " << lambda;
    }
}

TEST(Interference, TheAmplitudeIsTheLevelDoubledOnlyAtAMaximum)
{
    // The centre doubles the level, while the right end, no maximum for 83 cm, passes it on
    // unchanged.
    EXPECT_EQ(readingAt(487, 83, 4000).amplitude, 8000);
    EXPECT_EQ(readingAt(809, 83, 4000).amplitude, 4000);
}

} // namespace

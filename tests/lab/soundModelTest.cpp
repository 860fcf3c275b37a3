// SPDX-License-Identifier: GPL-3.0-or-later
// The sound at the microphone in both models. The physical model's values are
// worked out here afresh, as a sum of two complex waves, from the bench's
// geometry alone.

#include "soundModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <set>

namespace {

using lab::Phase;

struct Place {
    int m;      // the microphone's left edge
    int lambda; // cm
    Phase phase;
    int left, right; // percent
    int lev;
};

long double roundedPath(long double horizontal)
{
    return std::round(std::hypot(horizontal, 245.0L));
}

// r0 |A_L e^{ika} / a + A_R e^{i(kb + φ)} / b|, capped at the 16-bit range.
long double expectedAmplitude(const Place &p)
{
    const long double a = roundedPath(p.m - 83.0L);
    const long double b = roundedPath(891.0L - p.m);
    const long double r0 = roundedPath(487.0L - 83.0L);
    const long double k = 2 * std::numbers::pi_v<long double> / p.lambda;
    const long double phi = p.phase == Phase::Antiphase ? std::numbers::pi_v<long double> : 0.0L;
    const std::complex<long double> sum = std::polar(p.lev * p.left / 100.0L / a, k * a)
                                          + std::polar(p.lev * p.right / 100.0L / b, k * b + phi);
    return std::min(r0 * std::abs(sum), 32767.0L);
}

lab::InterferenceResult physical(const Place &p)
{
    return lab::physicalInterference(p.m, p.lambda, p.lev, p.phase, p.left, p.right);
}

TEST(PhysicalModel, AmplitudeIsTheSumOfTwoSphericalWaves)
{
    const Place places[] = {
        {100, 83, Phase::InPhase, 100, 100, 1000},  // the start place, next to the left loudspeaker
        {100, 83, Phase::Antiphase, 100, 100, 1000},
        {300, 55, Phase::InPhase, 100, 100, 2000},
        {300, 55, Phase::Antiphase, 60, 30, 2000},
        {486, 83, Phase::InPhase, 100, 100, 1000},
        {511, 83, Phase::InPhase, 100, 100, 1000},  // the minimum beside the centre
        {512, 83, Phase::Antiphase, 100, 100, 1000}, // antiphase's first maximum
        {600, 41, Phase::InPhase, 50, 100, 3000},
        {700, 33, Phase::Antiphase, 100, 70, 4000},
        {809, 33, Phase::InPhase, 100, 100, 4000},  // the right end
        {809, 83, Phase::Antiphase, 10, 100, 4000},
        {487, 55, Phase::InPhase, 50, 100, 1000},   // the centre at unequal levels: 1.5 x lev
    };
    for (const Place &p : places) {
        SCOPED_TRACE(testing::Message() << "m = " << p.m << ", lambda = " << p.lambda << ", antiphase "
                                        << (p.phase == Phase::Antiphase) << ", levels " << p.left << "/"
                                        << p.right << ", lev = " << p.lev);
        // Rounded to the nearest unit; the margin covers the reference's own error.
        EXPECT_NEAR(physical(p).amplitude, expectedAmplitude(p), 0.5L + 1e-9L);
    }
    EXPECT_EQ(physical({487, 55, Phase::InPhase, 50, 100, 1000}).amplitude, 1500);
}

TEST(PhysicalModel, TheCentreIsTwiceTheLevelInPhaseAndSilentInAntiphase)
{
    for (int lambda : {83, 55, 41, 33}) {
        for (int lev : {1000, 2000, 3000, 4000}) {
            SCOPED_TRACE(testing::Message() << "lambda = " << lambda << ", lev = " << lev);
            EXPECT_EQ(physical({487, lambda, Phase::InPhase, 100, 100, lev}).amplitude, 2 * lev);
            EXPECT_EQ(physical({487, lambda, Phase::Antiphase, 100, 100, lev}).amplitude, 0);
        }
    }
}

TEST(PhysicalModel, OneLoudspeakerAloneFallsOffWithDistanceOnly)
{
    // r0 / r of the level, whatever the wavelength and the phase: nothing interferes.
    for (int m : {100, 300, 487, 511, 809}) {
        const long double a = roundedPath(m - 83.0L), b = roundedPath(891.0L - m);
        for (int lambda : {83, 33}) {
            for (Phase phase : {Phase::InPhase, Phase::Antiphase}) {
                SCOPED_TRACE(testing::Message() << "m = " << m << ", lambda = " << lambda);
                const auto leftOnly = physical({m, lambda, phase, 100, 0, 2000});
                const auto rightOnly = physical({m, lambda, phase, 0, 100, 2000});
                EXPECT_NEAR(leftOnly.amplitude, 472 * 2000 / a, 0.5L + 1e-9L);
                EXPECT_NEAR(rightOnly.amplitude, 472 * 2000 / b, 0.5L + 1e-9L);
                EXPECT_FALSE(leftOnly.maximum);
                EXPECT_FALSE(rightOnly.maximum);
            }
        }
    }
    EXPECT_EQ(physical({487, 83, Phase::InPhase, 0, 0, 4000}).amplitude, 0);
}

TEST(PhysicalModel, LoudnessIsCappedAtTheSixteenBitRange)
{
    // The generator's levels never get there; a level beyond them does, next
    // to a loudspeaker first.
    int loudest = 0;
    for (int m = 100; m <= 809; ++m)
        for (int lambda : {83, 55, 41, 33})
            loudest = std::max(loudest, physical({m, lambda, Phase::InPhase, 100, 100, 4000}).amplitude);
    EXPECT_LT(loudest, 10000);
    EXPECT_EQ(physical({100, 83, Phase::InPhase, 100, 100, 14000}).amplitude, 32767);
    EXPECT_EQ(physical({487, 83, Phase::InPhase, 100, 100, 20000}).amplitude, 32767);
    EXPECT_EQ(physical({487, 83, Phase::InPhase, 100, 100, 16383}).amplitude, 32766);
}

TEST(PhysicalModel, TheMinimumBesideTheCentreIsNearSilence)
{
    // In phase the centre is a maximum; the quietest place before the next
    // one is at most a tenth of it, at every frequency.
    for (int lambda : {83, 55, 41, 33}) {
        SCOPED_TRACE(lambda);
        int quietest = 2000;
        for (int m = 487;; ++m) {
            const auto r = physical({m, lambda, Phase::InPhase, 100, 100, 1000});
            if (r.maximum && r.order == 1)
                break;
            quietest = std::min(quietest, r.amplitude);
        }
        EXPECT_LE(quietest, 200);
    }
}

struct MaximumCase {
    int m, lambda;
    Phase phase;
    bool maximum;
    int order;
};

TEST(PhysicalModel, MaximaAreWhereTheWavesArriveInStep)
{
    const MaximumCase cases[] = {
        {487, 83, Phase::InPhase, true, 0},    // d = 0
        {486, 83, Phase::InPhase, true, 0},    // d = 1
        {100, 83, Phase::InPhase, true, 7},    // d = 582 = 7.01 lambda
        {487, 83, Phase::Antiphase, false, 0}, // the waves cancel
        {511, 83, Phase::Antiphase, false, 0}, // d = 41, just short of half a wavelength
        {512, 83, Phase::Antiphase, true, 0},  // d = 43
        {100, 83, Phase::Antiphase, false, 0}, // d = 582, in step only in phase
        {809, 83, Phase::Antiphase, false, 0}, // d = 508 = 6.12 lambda, 5.62 past the half
        {100, 55, Phase::Antiphase, true, 10}, // d = 582 = 10.58 lambda, 10.08 past the half
    };
    for (const MaximumCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "m = " << c.m << ", antiphase " << (c.phase == Phase::Antiphase));
        const auto r = physical({c.m, c.lambda, c.phase, 100, 100, 1000});
        EXPECT_EQ(r.maximum, c.maximum);
        if (c.maximum) {
            EXPECT_EQ(r.order, c.order);
        }
    }

    // Over the rail, every maximum found is loud, at least 0.8 of both waves
    // in step, and the orders run on from 0 without a gap.
    for (int lambda : {83, 55, 41, 33}) {
        for (Phase phase : {Phase::InPhase, Phase::Antiphase}) {
            SCOPED_TRACE(testing::Message() << "lambda = " << lambda << ", antiphase " << (phase == Phase::Antiphase));
            std::set<int> orders;
            for (int m = 100; m <= 809; ++m) {
                const auto r = physical({m, lambda, phase, 100, 100, 1000});
                if (!r.maximum)
                    continue;
                orders.insert(r.order);
                EXPECT_GE(r.amplitude, 0.8L * 472 * 1000 * (1.0L / r.a + 1.0L / r.b)) << "m = " << m;
            }
            ASSERT_FALSE(orders.empty());
            EXPECT_EQ(*orders.begin(), 0);
            EXPECT_EQ(int(orders.size()), *orders.rbegin() + 1);
        }
    }
}

TEST(SoundModel, TheDescribedModelIsTheLabsOwnWhateverThePhaseAndLevels)
{
    lab::TeacherSettings settings;
    settings.phase = Phase::Antiphase;
    settings.leftLevelPercent = 30;
    settings.rightLevelPercent = 0;
    for (int lambda : {83, 55, 41, 33})
        for (int m = 100; m <= 809; ++m)
            ASSERT_EQ(lab::evaluateInterference(m, lambda, 2000, settings), lab::evaluateInterference(m, lambda, 2000, {}))
                << "m = " << m << ", lambda = " << lambda;

    settings.soundModel = lab::SoundModel::Physical;
    EXPECT_EQ(lab::evaluateInterference(300, 55, 2000, settings), physical({300, 55, Phase::Antiphase, 30, 0, 2000}));
}

} // namespace

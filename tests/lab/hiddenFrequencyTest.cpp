// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiddenFrequency.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

TEST(HiddenFrequency, TheLettersPlayTheDealtFrequenciesFromTheButtonsPlaces)
{
    // Each entry is the row of kFrequencyTable that the button in that place plays: the first
    // holds 2, so it sounds 800 Hz with 41 cm, yet keeps the button of row 0.
    const lab::FrequencyDeal deal{2, 0, 3, 1};
    const auto buttons = lab::hiddenFrequencyButtons(deal);
    const char *letters[] = {"А", "Б", "В", "Г"};
    const int32_t tons[] = {800, 400, 1000, 600};
    const int32_t lambdas[] = {41, 83, 33, 55};
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i].button, lab::kFrequencyTable[i].button);
        EXPECT_EQ(buttons[i].caption, letters[i]);
        EXPECT_EQ(buttons[i].ton, tons[i]);
        EXPECT_EQ(buttons[i].lambda_cm, lambdas[i]);
    }
}

TEST(HiddenFrequency, DealsGiveEachFrequencyOnceAndDifferBySeed)
{
    std::set<lab::FrequencyDeal> seen;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        lab::FrequencyDeal deal = lab::dealFrequencies(seed);
        // Kept before the sort below, which would make every valid deal the same.
        seen.insert(deal);
        std::sort(deal.begin(), deal.end());
        EXPECT_EQ(deal, (lab::FrequencyDeal{0, 1, 2, 3})) << "seed " << seed;
    }
    // Neighbours' seeds differ; so, nearly always, do their tasks.
    EXPECT_GT(seen.size(), 20u);
}

} // namespace

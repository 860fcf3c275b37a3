// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiddenFrequency.h"
#include "journalLimits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

TEST(HiddenFrequency, TheLettersPlayTheDealtFrequenciesFromTheButtonsPlaces)
{
    // Entry i is the frequency table's row that letter i plays: the 2 in first place puts 800 Hz
    // and 41 cm behind А.
    const lab::FrequencyDeal deal{2, 0, 3, 1};
    const auto buttons = lab::hiddenFrequencyButtons(deal);
    const char *letters[] = {"А", "Б", "В", "Г"};
    const int32_t tons[] = {800, 400, 1000, 600};
    const int32_t lambdas[] = {41, 83, 33, 55};
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The button itself keeps its table position; only the caption, frequency and wavelength
        // change, so the deal never moves a button.
        EXPECT_EQ(buttons[i].button, lab::kFrequencyTable[i].button);
        EXPECT_EQ(buttons[i].caption, letters[i]);
        EXPECT_EQ(buttons[i].ton, tons[i]);
        EXPECT_EQ(buttons[i].lambda_cm, lambdas[i]);
    }
}

TEST(HiddenFrequency, DealsGiveEachFrequencyOnceAndDifferBySeed)
{
    // Four frequencies can be ordered in 24 ways, so the final check wants at least 21 of them
    // from 200 seeds.
    std::set<lab::FrequencyDeal> seen;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        lab::FrequencyDeal deal = lab::dealFrequencies(seed);
        // The deal is stored before it is sorted; afterwards all deals would look alike and the
        // set would hold a single entry.
        seen.insert(deal);
        std::sort(deal.begin(), deal.end());
        EXPECT_EQ(deal, (lab::FrequencyDeal{0, 1, 2, 3})) << "seed " << seed;
    }
    // Neighbours' seeds differ; so, nearly always, do their tasks.
    EXPECT_GT(seen.size(), 20u);
}

// Six new journals are enough for the start button to tell nothing: it is
// not always the same one, nor the one that plays 400 Hz.
TEST(HiddenFrequency, AJournalsDealChoosesTheStartButtonToo)
{
    std::set<int32_t> startButtons, startTons;
    for (uint32_t draw = 1; draw <= 6; ++draw) {
        const lab::JournalDeal deal = lab::dealJournal(draw);
        EXPECT_TRUE(lab::inRange(deal)) << "draw " << draw;
        startButtons.insert(deal.startButton);
        startTons.insert(deal.buttonHz[size_t(deal.startButton)]);
        // dealtRows turns the journal's frequencies back into table rows, so comparing the buttons
        // with buttonHz checks the whole way there and back.
        const auto buttons = lab::hiddenFrequencyButtons(lab::dealtRows(deal));
        for (size_t i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(buttons[i].ton, deal.buttonHz[i]);
    }
    EXPECT_GT(startButtons.size(), 1u);
    EXPECT_GT(startTons.size(), 1u);
}

TEST(HiddenFrequency, AClassSeedFixesTheLettersButNotTheStartButton)
{
    std::set<int32_t> startButtons;
    for (uint32_t draw = 1; draw <= 12; ++draw) {
        // The class seed's deal is handed in ready-made, which leaves the draw to decide only the
        // start button.
        const lab::JournalDeal deal = lab::dealJournal(draw, lab::dealFrequencies(4242u));
        EXPECT_EQ(lab::dealtRows(deal), lab::dealFrequencies(4242u));
        startButtons.insert(deal.startButton);
    }
    // One differing start button among the twelve draws is enough to show that the class seed does
    // not fix it.
    EXPECT_GT(startButtons.size(), 1u);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "classResults.h"
#include "pupilDeal.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace {

constexpr auto kRight = lab::Verdict::Correct;
constexpr auto kWrong = lab::Verdict::Wrong;

// A maximum of the hidden frequency behind `button`.
lab::JournalRecord maximum(int button, int hz, int d, int order, std::optional<double> answer = {},
                           std::optional<lab::Verdict> verdict = {})
{
    lab::JournalRecord r;
    r.frequency = {hz, button};
    r.d = d;
    r.maximum = true;
    r.order = order;
    r.answer = answer;
    r.verdict = verdict;
    return r;
}

TEST(ClassResults, MarksEachFrequencyAgainstTheExpectedWavelength)
{
    lab::JournalContents journal;
    journal.records = {
        // 400 Hz: maxima 1 to 3, λ = 83 cm against 82.5 expected.
        // An answer typed but never checked is no try.
        maximum(0, 400, 83, 1, 90), maximum(0, 400, 166, 2, 83, kRight), maximum(0, 400, 249, 3),
        // 600 Hz: λ = 70 cm, 27 % off the 55 expected.
        maximum(1, 600, 70, 1, 70, kWrong), maximum(1, 600, 140, 2, 70, kWrong),
        // 1000 Hz: one maximum only.
        maximum(3, 1000, 33, 1, 33, kRight),
    };
    // The checks graded: once right at 400 Hz, twice wrong at 600, once right at 1000.
    journal.tries = {{"", {400, 0}, 83, kRight}, {"", {600, 1}, 70, kWrong}, {"", {600, 1}, 70, kWrong},
                     {"", {1000, 3}, 33, kRight}};
    const lab::PupilMarks marks = lab::pupilMarks(journal, 10);
    ASSERT_EQ(marks.frequencies.size(), 3u);
    const lab::FrequencyMark &a = marks.frequencies[0], &b = marks.frequencies[1], &g = marks.frequencies[2];
    EXPECT_NEAR(*a.result.lambda, 83.0, 1e-9);
    EXPECT_NEAR(a.expectedLambda, 82.5, 1e-9);
    EXPECT_FALSE(a.off);
    EXPECT_FALSE(a.fewMaxima);
    EXPECT_EQ(a.tries, 1);
    EXPECT_EQ(a.right, 1);
    EXPECT_TRUE(b.off);
    EXPECT_EQ(b.tries, 2);
    EXPECT_EQ(b.right, 0);
    EXPECT_TRUE(g.fewMaxima);
    EXPECT_FALSE(g.off);
    EXPECT_EQ(marks.records, 6);
    EXPECT_EQ(marks.tries, 4);
    EXPECT_EQ(marks.right, 2);
    EXPECT_TRUE(marks.odd);
    // v is the mean of 400 · 0.83 and 600 · 0.70.
    EXPECT_NEAR(*marks.speed, (332.0 + 420.0) / 2, 1e-9);

    // Within a wider tolerance, and without the lone maximum, nothing is odd.
    journal.records.pop_back();
    EXPECT_FALSE(lab::pupilMarks(journal, 30).odd);
    // An empty journal is odd: there is nothing to grade.
    EXPECT_TRUE(lab::pupilMarks({}, 10).odd);
}

TEST(PupilDeal, EachPupilOfAClassGetsADealOfTheirOwnThatTheTeacherCanWorkOut)
{
    const lab::FrequencyDeal ivanov = lab::pupilDeal(1234, "9 Б", "Иванов Пётр");
    EXPECT_EQ(lab::pupilDeal(1234, " 9  Б", "Иванов   Пётр "), ivanov);
    EXPECT_EQ(lab::dealName("  Иванов \t Пётр  "), "Иванов Пётр");

    // Every deal uses each frequency once.
    std::set<int32_t> rows(ivanov.begin(), ivanov.end());
    EXPECT_EQ(rows, (std::set<int32_t>{0, 1, 2, 3}));

    // Thirty pupils share few deals: neighbours seldom have the same one.
    std::set<lab::FrequencyDeal> deals, otherSeed;
    int differentUnderOtherSeed = 0;
    for (int i = 0; i < 30; ++i) {
        const std::string pupil = "Ученик " + std::to_string(i);
        const lab::FrequencyDeal deal = lab::pupilDeal(1234, "9 Б", pupil);
        deals.insert(deal);
        differentUnderOtherSeed += lab::pupilDeal(99, "9 Б", pupil) != deal;
        differentUnderOtherSeed += lab::pupilDeal(1234, "9 А", pupil) != deal;
    }
    EXPECT_GE(deals.size(), 15u);
    EXPECT_GE(differentUnderOtherSeed, 45);
}

} // namespace

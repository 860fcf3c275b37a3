// SPDX-License-Identifier: GPL-3.0-or-later
#include "classResults.h"
#include "pupilDeal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

lab::JournalRecord maximum(const char *label, int hz, int d, int order, const char *answer = "",
                           const char *verdict = "")
{
    lab::JournalRecord r;
    r.frequencyLabel = label;
    r.frequencyHz = hz;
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
        maximum("А", 400, 83, 1), maximum("А", 400, 166, 2, "83", "Верно"), maximum("А", 400, 249, 3),
        // 600 Hz: λ = 70 cm, 27 % off the 55 expected.
        maximum("Б", 600, 70, 1, "70", "Неверно"), maximum("Б", 600, 140, 2, "70", "Неверно"),
        // 1000 Hz: one maximum only.
        maximum("Г", 1000, 33, 1, "33", "Верно"),
    };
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

namespace {

TEST(ClassResults, AJournalWithAValueNoBenchGivesIsNamedNotMarked)
{
    using Change = void (*)(lab::JournalRecord &);
    const struct {
        const char *field; // empty: plausible
        Change change;
    } cases[] = {
        {"", [](lab::JournalRecord &) {}},
        {"frequencyHz", [](lab::JournalRecord &r) { r.frequencyHz = 401; }},
        {"frequencyHz", [](lab::JournalRecord &r) { r.frequencyHz = INT32_MIN; }},
        {"place", [](lab::JournalRecord &r) { r.place = -1; }},
        {"place", [](lab::JournalRecord &r) { r.place = INT32_MAX; }},
        {"d", [](lab::JournalRecord &r) { r.d = INT32_MIN; }},
        {"order", [](lab::JournalRecord &r) { r.order = INT32_MAX; }},
        {"order", [](lab::JournalRecord &r) { r.order = INT32_MIN; }},
        {"a, b", [](lab::JournalRecord &r) { r.b = -5; }},
        {"amplitude", [](lab::JournalRecord &r) { r.amplitude = -1; }},
        {"text", [](lab::JournalRecord &r) { r.answer.assign(5000, '9'); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        lab::JournalContents journal;
        journal.records = {maximum("А", 400, 83, 1), maximum("А", 400, 166, 2)};
        c.change(journal.records[1]);
        EXPECT_EQ(lab::implausibleField(journal), c.field);
    }
}

} // namespace

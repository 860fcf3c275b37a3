// SPDX-License-Identifier: GPL-3.0-or-later
#include "answerGrading.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using lab::Verdict;

struct GradeCase {
    const char *answer;
    int32_t ton;
    int32_t tolerancePercent;
    int32_t wrongTriesBefore;
    std::optional<Verdict> verdict; // empty: not a try
    bool showExpected;
    int32_t wrongTriesAfter;
};

// 400 Hz: 82.5 cm; 1000 Hz: 33 cm.
TEST(AnswerGrading, JudgesTheAnswerAgainstTheExpectedWavelength)
{
    const GradeCase cases[] = {
        {"82,5", 400, 10, 0, Verdict::Correct, true, 0},  // exact
        {"33", 1000, 10, 0, Verdict::Correct, true, 0},   // exact, no comma
        {"90", 400, 10, 0, Verdict::Correct, true, 0},    // inside
        {"75", 400, 10, 2, Verdict::Correct, true, 2},    // inside, after two wrong tries
        {"90,75", 400, 10, 0, Verdict::Correct, true, 0}, // on the bound
        {"74,25", 400, 10, 0, Verdict::Correct, true, 0}, // on the lower bound
        {"91", 400, 10, 0, Verdict::Wrong, false, 1},     // outside
        {"32", 1000, 1, 0, Verdict::Wrong, false, 1},     // inside 10 %, outside 1 %
        {"36", 1000, 10, 0, Verdict::Correct, true, 0},   // 3 cm off, within 3.3
        {"37", 1000, 10, 1, Verdict::Wrong, false, 2},    // the second wrong try
        {"0", 1000, 50, 0, Verdict::Wrong, false, 1},
        {"12345", 400, 50, 0, Verdict::Wrong, false, 1},
        {",5", 1000, 10, 0, Verdict::Wrong, false, 1},    // 0.5
        {"33,", 1000, 10, 0, Verdict::Correct, true, 0},  // a comma still to be followed
        {"", 400, 10, 0, std::nullopt, false, 0},         // empty: no try
        {",", 400, 10, 1, std::nullopt, false, 1},        // no digit: no try
        {"50", 400, 10, 2, Verdict::Wrong, true, 3},      // the third wrong try shows it
        {"50", 400, 10, 5, Verdict::Wrong, true, 6},      // and every one after
    };
    for (const GradeCase &c : cases) {
        SCOPED_TRACE(std::string("answer \"") + c.answer + "\" at " + std::to_string(c.ton) + " Hz, ±"
                     + std::to_string(c.tolerancePercent) + " %, " + std::to_string(c.wrongTriesBefore)
                     + " wrong before");
        const std::optional<lab::Grade> grade =
            lab::gradeAnswer(c.answer, c.ton, c.tolerancePercent, c.wrongTriesBefore);
        ASSERT_EQ(grade.has_value(), c.verdict.has_value());
        if (!grade)
            continue;
        EXPECT_EQ(grade->verdict, *c.verdict);
        EXPECT_EQ(grade->showExpected, c.showExpected);
        EXPECT_EQ(grade->wrongTries, c.wrongTriesAfter);
    }
}

TEST(AnswerGrading, ThreeWrongTriesInARowRevealTheExpectedValue)
{
    int32_t wrong = 0;
    bool shown[3] = {};
    for (bool &each : shown) {
        const auto grade = lab::gradeAnswer("40", 600, 10, wrong); // 55 cm expected
        ASSERT_TRUE(grade);
        EXPECT_EQ(grade->verdict, Verdict::Wrong);
        wrong = grade->wrongTries;
        each = grade->showExpected;
    }
    EXPECT_FALSE(shown[0]);
    EXPECT_FALSE(shown[1]);
    EXPECT_TRUE(shown[2]);
}

} // namespace

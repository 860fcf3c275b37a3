// SPDX-License-Identifier: GPL-3.0-or-later
#include "answerGrading.h"
#include "teacherSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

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
        {"50", 400, 10, 2, Verdict::Wrong, false, 3},     // by default only «Верно» shows it
        {"50", 400, 10, 5, Verdict::Wrong, false, 6},
    };
    for (const GradeCase &c : cases) {
        SCOPED_TRACE(std::string("answer \"") + c.answer + "\" at " + std::to_string(c.ton) + " Hz, ±"
                     + std::to_string(c.tolerancePercent) + " %, " + std::to_string(c.wrongTriesBefore)
                     + " wrong before");
        lab::TeacherSettings teacher;
        teacher.tolerancePercent = c.tolerancePercent;
        const std::optional<lab::Grade> grade = lab::gradeAnswer(c.answer, c.ton, teacher, c.wrongTriesBefore);
        ASSERT_EQ(grade.has_value(), c.verdict.has_value());
        if (!grade)
            continue;
        EXPECT_EQ(grade->verdict, *c.verdict);
        EXPECT_EQ(grade->showExpected, c.showExpected);
        EXPECT_EQ(grade->wrongTries, c.wrongTriesAfter);
    }
}

// Three wrong tries and a right one, under each choice of the teacher's.
TEST(AnswerGrading, ShowsTheExpectedValueAsTheTeacherChose)
{
    using lab::ExpectedShown;
    const struct {
        ExpectedShown shown;
        int32_t tries;
        std::array<bool, 4> after; // each try
    } cases[] = {
        {ExpectedShown::Never, 3, {false, false, false, false}},
        {ExpectedShown::AfterCorrect, 3, {false, false, false, true}},
        {ExpectedShown::AfterTries, 3, {false, false, true, true}},
        {ExpectedShown::AfterTries, 1, {true, true, true, true}},
        {ExpectedShown::AfterTries, 20, {false, false, false, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.shown)) + " after " + std::to_string(c.tries));
        lab::TeacherSettings teacher;
        teacher.expectedShown = c.shown;
        teacher.expectedShownTries = c.tries;
        int32_t wrong = 0;
        for (size_t i = 0; i < c.after.size(); ++i) {
            const auto grade = lab::gradeAnswer(i < 3 ? "40" : "55", 600, teacher, wrong); // 55 cm expected
            ASSERT_TRUE(grade);
            EXPECT_EQ(grade->verdict, i < 3 ? Verdict::Wrong : Verdict::Correct);
            EXPECT_EQ(grade->showExpected, c.after[i]) << "try " << i + 1;
            wrong = grade->wrongTries;
        }
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "answerCheck.h"

#include <gtest/gtest.h>

namespace {

using lab::ExpectedShown;
using lab::Verdict;

// One check the pupil made earlier, as the journal keeps it: the data the
// decision reads, not a second run of the test.
lab::JournalTry keptCheck(int32_t hz, Verdict verdict)
{
    // The tries differ only in frequency and verdict; the time, the -1 beside the frequency and
    // the answer of 80 are the same in all of them, so a row's result cannot come from those.
    return {"2027-01-04T08:00:00", {hz, -1}, 80, verdict};
}

struct CheckCase {
    const char *what;
    bool graded;
    bool hidden;
    ExpectedShown expectedShown;
    // A graded row needs at least one try here, because the loop takes the verdict from the last
    // one; ungraded rows leave it empty.
    std::vector<lab::JournalTry> tries; // kept, this check's try last
    bool showExpected;
};

// When the expected wavelength shows beside a check at 400 Hz, and what the
// grade counts.
TEST(AnswerCheck, TheExpectedValueShowsOnlyOnceEarnedAndThenStays)
{
    // The two AfterTries rows rest on the default expectedShownTries, which the loop never sets.
    // Two tries at 400 Hz must be too few and three enough, so a default other than 3 fails one of
    // them.
    const std::vector<CheckCase> cases{
        {"ungraded, as the lab always was", false, false, ExpectedShown::AfterCorrect, {}, true},
        {"ungraded, it would tell the hidden frequency", false, true, ExpectedShown::AfterCorrect, {}, false},
        {"graded, not yet right", true, false, ExpectedShown::AfterCorrect,
         {keptCheck(400, Verdict::Wrong)}, false},
        {"graded, right before and wrong now", true, true, ExpectedShown::AfterCorrect,
         {keptCheck(400, Verdict::Correct), keptCheck(400, Verdict::Wrong)}, true},
        {"graded, right only at another frequency", true, false, ExpectedShown::AfterCorrect,
         {keptCheck(600, Verdict::Correct), keptCheck(400, Verdict::Wrong)}, false},
        {"graded, never shown", true, false, ExpectedShown::Never, {keptCheck(400, Verdict::Correct)}, false},
        {"graded, two tries of three", true, false, ExpectedShown::AfterTries,
         {keptCheck(400, Verdict::Wrong), keptCheck(600, Verdict::Wrong), keptCheck(400, Verdict::Wrong)}, false},
        {"graded, the third try", true, false, ExpectedShown::AfterTries,
         {keptCheck(400, Verdict::Wrong), keptCheck(400, Verdict::Wrong), keptCheck(400, Verdict::Wrong)}, true},
    };
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(c.what);
        lab::TeacherSettings teacher;
        teacher.gradeAnswer = c.graded;
        teacher.hiddenFrequency = c.hidden;
        teacher.expectedShown = c.expectedShown;
        // back() on an empty vector is undefined, and the condition keeps it from running for the
        // ungraded rows, which hold no tries.
        const std::optional<Verdict> verdict = c.graded ? std::optional(c.tries.back().verdict) : std::nullopt;
        const lab::Grade grade = lab::checkGrade(verdict, teacher, c.tries, 400);
        EXPECT_EQ(grade.verdict, verdict);
        EXPECT_EQ(grade.showExpected, c.showExpected);
        // Only tries at the checked frequency add up: the row with 400, 600 and 400 Hz keeps three
        // tries but counts two, so its value stays hidden.
        EXPECT_EQ(grade.tries, lab::triesAt(c.tries, 400));
        EXPECT_EQ(lab::triesCount(teacher), c.graded);
    }
}

} // namespace

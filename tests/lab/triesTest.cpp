// SPDX-License-Identifier: GPL-3.0-or-later
#include "tries.h"

#include <gtest/gtest.h>

namespace {

using lab::Verdict;

// One check the pupil made, as the journal keeps it.
lab::JournalTry keptCheck(int32_t hz, int32_t button, double answer, Verdict verdict)
{
    return {"2027-01-04T08:00:00", {hz, button}, answer, verdict};
}

// The frequency counts, shown or behind whichever letter.
const std::vector<lab::JournalTry> kTries{
    keptCheck(400, 1, 10, Verdict::Wrong),   keptCheck(600, -1, 55, Verdict::Correct),
    keptCheck(400, 1, 11, Verdict::Wrong),   keptCheck(400, 1, 82.5, Verdict::Correct),
    keptCheck(1000, 2, 30, Verdict::Wrong),  keptCheck(400, -1, 12, Verdict::Wrong),
};

TEST(Tries, AreCountedPerFrequencyWithTheirVerdicts)
{
    EXPECT_EQ(lab::triesAt(kTries, 400), 4);
    EXPECT_EQ(lab::triesAt(kTries, 600), 1);
    EXPECT_EQ(lab::triesAt(kTries, 1000), 1);
    EXPECT_EQ(lab::triesAt(kTries, 800), 0);
    EXPECT_TRUE(lab::foundAt(kTries, 400)); // a «Верно» stays earned after a wrong try
    EXPECT_TRUE(lab::foundAt(kTries, 600));
    EXPECT_FALSE(lab::foundAt(kTries, 1000));
    EXPECT_FALSE(lab::foundAt(kTries, 800));
    EXPECT_EQ(lab::triesByFrequency(kTries),
              (std::vector<lab::TriesAtFrequency>{{{400, -1}, 4, 1}, {{600, -1}, 1, 1}, {{1000, 2}, 1, 0}}));
}

// «Записать» carries the verdict of the check on the same answer, and gives
// none of its own that a try did not pay for.
TEST(Tries, ARecordCarriesTheLatestChecksVerdictOnItsAnswer)
{
    EXPECT_EQ(lab::checkedVerdict(kTries, 400, 12), Verdict::Wrong);
    EXPECT_EQ(lab::checkedVerdict(kTries, 400, 82.5), std::nullopt); // checked, but another answer since
    EXPECT_EQ(lab::checkedVerdict(kTries, 600, 55), Verdict::Correct);
    EXPECT_EQ(lab::checkedVerdict(kTries, 600, 56), std::nullopt);
    EXPECT_EQ(lab::checkedVerdict(kTries, 800, 41), std::nullopt);
    EXPECT_EQ(lab::checkedVerdict(kTries, 1000, 30), Verdict::Wrong);
}

} // namespace

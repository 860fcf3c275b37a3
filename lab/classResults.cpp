// SPDX-License-Identifier: GPL-3.0-or-later
#include "classResults.h"

#include "answers.h"

#include <cmath>

namespace lab {

namespace {

bool gradedRight(const JournalRecord &record)
{
    return record.verdict == Verdict::Correct;
}

} // namespace

PupilMarks pupilMarks(const JournalContents &journal, int32_t tolerancePercent)
{
    PupilMarks marks;
    marks.records = int(journal.records.size());
    double speeds = 0;
    int withSpeed = 0;
    for (FrequencyResult &result : frequencyResults(journal.records)) {
        FrequencyMark mark;
        mark.expectedLambda = result.frequency.hz > 0 ? expectedWavelength(result.frequency.hz) : 0;
        mark.fewMaxima = !result.lambda;
        mark.off = result.lambda && mark.expectedLambda > 0 &&
                   std::abs(*result.lambda - mark.expectedLambda) > mark.expectedLambda * tolerancePercent / 100.0;
        for (const JournalRecord &record : journal.records) {
            if (record.frequency != result.frequency || !record.answer)
                continue;
            ++mark.tries;
            mark.right += gradedRight(record);
        }
        if (result.speed) {
            speeds += *result.speed;
            ++withSpeed;
        }
        marks.tries += mark.tries;
        marks.right += mark.right;
        marks.odd = marks.odd || mark.fewMaxima || mark.off;
        mark.result = std::move(result);
        marks.frequencies.push_back(std::move(mark));
    }
    if (withSpeed > 0)
        marks.speed = speeds / withSpeed;
    marks.odd = marks.odd || marks.frequencies.empty();
    return marks;
}

} // namespace lab

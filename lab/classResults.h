// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pupil's handed-in journal as one row of the teacher's class table: the
// wavelength at each frequency against the expected one, the speed of
// sound, the answers checked, and what looks missing or odd.

#include "journalRecord.h"
#include "journalResults.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace lab {

struct FrequencyMark {
    FrequencyResult result;
    double expectedLambda = 0; // cm, 330 m/s over the frequency
    bool fewMaxima = false;    // fewer than two neighbouring maxima: no λ
    bool off = false;          // λ further from the expected one than the tolerance
    int tries = 0;             // checks graded at this frequency (the journal's tries)
    int right = 0;             // of them graded right
};

struct PupilMarks {
    std::vector<FrequencyMark> frequencies; // in the order first recorded
    int records = 0;
    int tries = 0; // every graded check, also at a frequency with no record
    int right = 0;
    std::optional<double> speed; // mean v over the frequencies that give one, m/s
    bool odd = false;            // no frequency at all, or any marked one
};

// The marks of one journal, judged with the teacher's tolerance in percent.
PupilMarks pupilMarks(const JournalContents &journal, int32_t tolerancePercent);

} // namespace lab

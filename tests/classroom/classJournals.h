// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pupil's journal for the class tests: pupil n of 9 Б, with maxima of
// orders 1 to 3 at 400 Hz (λ 83 cm) and n + 3 records in all, so each
// pupil's hand-in can be told from the others'.

#include "journalRecord.h"

#include <string>

namespace classtest {

inline std::string pupilName(int n)
{
    return "Ученик " + std::to_string(n);
}

inline lab::JournalContents pupilJournal(int n)
{
    lab::JournalContents journal;
    journal.pupil = pupilName(n);
    journal.schoolClass = "9 Б";
    journal.conclusion = "λ ≈ 83 см";
    for (int i = 0; i < n + 3; ++i) {
        const int order = i % 3 + 1;
        lab::JournalRecord r;
        r.time = "2027-01-04T09:00:00";
        r.frequency = {400, lab::RecordedFrequency::kShown};
        r.level = 1000;
        r.place = 300 + order;
        r.a = 300;
        r.b = 300 + 83 * order;
        r.d = 83 * order;
        r.maximum = true;
        r.order = order;
        r.amplitude = 2000;
        journal.records.push_back(r);
    }
    return journal;
}

} // namespace classtest

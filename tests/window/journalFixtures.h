// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Journals for the store's and the page's tests.

#include "soundModel.h"
#include "journalRecord.h"

#include <string>
#include <utility>

namespace journaltest {

inline constexpr lab::RecordedFrequency k400Hz{400, lab::RecordedFrequency::kShown};
inline constexpr lab::RecordedFrequency k600Hz{600, lab::RecordedFrequency::kShown};

// A record at 400 Hz of the microphone at `place` (100–809), a maximum of
// `order` when order >= 0.
inline lab::JournalRecord recordAt(int place, int d, int order = -1)
{
    lab::JournalRecord r;
    r.time = "2026-12-24T10:15:00";
    r.frequency = k400Hz;
    r.level = 1000;
    r.place = place;
    r.a = 300;
    r.b = 300 + d;
    r.d = d;
    r.maximum = order >= 0;
    r.order = order >= 0 ? order : 0;
    r.amplitude = r.maximum ? 2000 : 1000;
    return r;
}

// A journal large enough that saving it takes a while, with the whole rail
// heard at 400 and 600 Hz as the lab heard it; `mark` tells two of them
// apart.
inline lab::JournalContents bigJournal(char mark, int records = 3000)
{
    lab::JournalContents journal;
    journal.pupil = std::string("Иванова Мария ") + mark;
    journal.schoolClass = "9 Б";
    journal.conclusion = "λ ≈ 83 см; v ≈ 332 м/с";
    for (int i = 0; i < records; ++i) {
        const int d = i % 500;
        lab::JournalRecord r = recordAt(lab::bench::kMicrophoneMinLeft + i % 710, d, i % 3 == 0 ? d / 83 : -1);
        r.answer = 82.5;
        journal.records.push_back(r);
    }
    for (const auto &[frequency, lambda] : {std::pair{k400Hz, 83}, std::pair{k600Hz, 55}}) {
        for (int left = lab::bench::kMicrophoneMinLeft; left <= lab::bench::kMicrophoneMaxLeft; ++left) {
            const lab::InterferenceResult heard = lab::evaluateInterference(left, lambda, 1000, {});
            journal.heard.push_back({frequency, left, heard.amplitude, heard.maximum});
        }
    }
    return journal;
}

} // namespace journaltest

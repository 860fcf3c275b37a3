// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pupil's journal as values: what the bench showed when "Записать" was
// pressed, the amplitude the microphone heard along the rail, the deal of a
// hidden frequency and the answers checked. No text in it is the program's
// own: the window makes every label, letter and verdict when it shows them,
// in the language of the run.

#include "answerGrading.h"

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lab {

// The frequency a record is of, as the pupil knew it: its value, and while
// the frequency is hidden the button that played it, whose letter the pupil
// saw (0 for «А» or "A", 1 for «Б» or "B" ...).
struct RecordedFrequency {
    static constexpr int32_t kShown = -1;

    int32_t hz = 0; // 0 only for a hidden one that a converted old journal could not tell
    int32_t hiddenButton = kShown;

    bool hidden() const { return hiddenButton != kShown; }
    friend auto operator<=>(const RecordedFrequency &, const RecordedFrequency &) = default;
};

struct JournalRecord {
    std::string time; // "2026-12-24T14:05:09", local time
    RecordedFrequency frequency;
    int32_t level = 0;
    int32_t place = 0; // the microphone's place as the model has it, 100–809
    int32_t a = 0;
    int32_t b = 0;
    int32_t d = 0; // |a − b|
    bool maximum = false;
    int32_t order = 0;     // meaningful at a maximum
    int32_t amplitude = 0; // heard: 0 with the generator off
    std::optional<double> answer;   // the pupil's wavelength, cm, when one was typed
    std::optional<Verdict> verdict; // when answers were graded

    friend bool operator==(const JournalRecord &, const JournalRecord &) = default;
};

// The amplitude heard at one place of the rail at one frequency.
struct HeardPoint {
    RecordedFrequency frequency;
    int32_t place = 0; // as in JournalRecord
    int32_t amplitude = 0;
    bool maximum = false;

    friend bool operator==(const HeardPoint &, const HeardPoint &) = default;
};

// The hidden frequencies as dealt to the buttons.
struct JournalDeal {
    std::array<int32_t, 4> buttonHz{}; // the frequency each button plays, in the buttons' order
    int32_t startButton = 0;           // the button chosen when the lab starts

    friend bool operator==(const JournalDeal &, const JournalDeal &) = default;
};

// One answer checked.
struct JournalTry {
    std::string time; // as in JournalRecord
    RecordedFrequency frequency;
    double answer = 0; // cm
    Verdict verdict = Verdict::Wrong;

    friend bool operator==(const JournalTry &, const JournalTry &) = default;
};

// Everything a journal keeps: who keeps it, what was recorded, what was heard.
struct JournalContents {
    std::string pupil;       // surname and name
    std::string schoolClass; // "9 Б"
    std::string conclusion;
    std::vector<JournalRecord> records;
    std::vector<HeardPoint> heard;
    std::optional<JournalDeal> deal; // while the frequency is hidden
    std::vector<JournalTry> tries;

    friend bool operator==(const JournalContents &, const JournalContents &) = default;
};

} // namespace lab

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of the pupil's journal: what the bench showed when "Записать" was
// pressed, and one point of the amplitude the microphone heard along the rail.

#include "answerGrading.h"
#include "hiddenFrequency.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lab {

struct JournalRecord {
    std::string time;           // "2026-12-24T14:05:09", local time
    std::string frequencyLabel; // "400 Гц", or a letter when the frequency is hidden
    int32_t frequencyHz = 0;    // for v = λ·f only; never shown beside a letter
    int32_t level = 0;
    int32_t place = 0;          // the microphone's shift along the rail, cm
    int32_t a = 0;
    int32_t b = 0;
    int32_t d = 0;              // |a − b|
    bool maximum = false;
    int32_t order = 0;          // meaningful at a maximum
    int32_t amplitude = 0;      // heard: 0 with the generator off
    std::string answer;         // the pupil's wavelength as typed ("82,5"), may be empty
    std::string verdict;        // "Верно" / "Неверно" when answers are graded, else empty

    friend bool operator==(const JournalRecord &, const JournalRecord &) = default;
};

// One press of «Проверить» with an answer: a try, kept for good.
struct JournalTry {
    std::string time;           // "2026-12-24T14:05:09", local time
    int32_t frequencyHz = 0;
    std::string frequencyLabel; // "400 Гц", or the letter when the frequency is hidden
    std::string answer;         // as typed
    std::optional<Verdict> verdict; // empty when the check does not grade

    friend bool operator==(const JournalTry &, const JournalTry &) = default;
};

// The amplitude heard at one place of the rail at one frequency.
struct HeardPoint {
    std::string frequencyLabel;
    int32_t place = 0;
    int32_t amplitude = 0;
    bool maximum = false;

    friend bool operator==(const HeardPoint &, const HeardPoint &) = default;
};

} // namespace lab

namespace lab {

// Everything a journal keeps: who keeps it, what was recorded, what was heard.
struct JournalContents {
    std::string pupil;       // surname and name
    std::string schoolClass; // "9 Б"
    std::string conclusion;
    std::vector<JournalRecord> records;
    std::vector<HeardPoint> heard;
    // The hidden frequencies' deal, from the first start that hid them
    // until «Новый журнал».
    std::optional<JournalDeal> deal;
    std::vector<JournalTry> tries;

    friend bool operator==(const JournalContents &, const JournalContents &) = default;
};

} // namespace lab

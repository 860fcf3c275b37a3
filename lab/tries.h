// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tries a journal keeps (each graded check), counted per frequency: a
// letter keeps its frequency for the journal's life, so a frequency's tries
// are its letter's. Neither «Сброс», another frequency, a restart nor
// «Новый журнал» sets them back.

#include "journalRecord.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace lab {

// What one press of «Проверить» tells the pupil.
struct Grade {
    std::optional<Verdict> verdict; // empty when the check does not grade
    bool showExpected = false;      // the expected wavelength beside it
    int32_t tries = 0;              // graded ones at this frequency, this one included
};

int32_t triesAt(const std::vector<JournalTry> &tries, int32_t frequencyHz);

// A try at that frequency was graded «Верно».
bool foundAt(const std::vector<JournalTry> &tries, int32_t frequencyHz);

// The verdict of the latest try at that frequency, when its answer is this
// one: a record of an answer carries the check's verdict on it, so that
// «Записать» grades nothing the tries do not count.
std::optional<Verdict> checkedVerdict(const std::vector<JournalTry> &tries, int32_t frequencyHz, double answer);

struct TriesAtFrequency {
    RecordedFrequency frequency; // as the latest try had it
    int32_t tries = 0;
    int32_t right = 0;

    bool operator==(const TriesAtFrequency &) const = default;
};

// One line per frequency tried, in the order first tried.
std::vector<TriesAtFrequency> triesByFrequency(const std::vector<JournalTry> &tries);

} // namespace lab

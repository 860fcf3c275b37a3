// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wavelength and the speed of sound worked out from the journal, as the
// working procedure asks: the path differences of neighbouring maxima differ
// by one wavelength, and the differences of the pairs recorded are averaged.

#include "journalRecord.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace lab {

// The speed of sound in air for comparison, m/s.
inline constexpr double kSoundSpeedAt0C = 331.0;
inline constexpr double kSoundSpeedAt20C = 343.0;

struct FrequencyResult {
    RecordedFrequency frequency;
    int maximaOrders = 0;          // distinct orders of the maxima recorded
    int pairs = 0;                 // wavelength estimates averaged
    std::optional<double> lambda;  // mean, cm; empty below one pair
    std::optional<double> spread;  // sample standard deviation, cm; from two pairs
    std::optional<double> error;   // standard error of the mean, cm; from two pairs
    std::optional<double> speed;   // v = λ·f, m/s, when the frequency is known
    std::optional<double> speedError;
};

// One result per frequency as the pupil knew it, in the order first recorded.
// The maxima of one order are averaged first (the same maximum recorded
// twice, or on both sides of the middle); each two neighbouring orders
// recorded, k < m, give (d_m − d_k) / (m − k).
std::vector<FrequencyResult> frequencyResults(const std::vector<JournalRecord> &records);

// The wavelength the records at that frequency give, shown or hidden;
// empty below one pair of neighbouring maxima.
std::optional<double> journalWavelength(const std::vector<JournalRecord> &records, int32_t frequencyHz);

} // namespace lab

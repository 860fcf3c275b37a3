// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a journal may hold. A school year of lessons gives a few thousand
// records; the limits stand far above that, so only a file that is not a
// pupil's journal reaches them, and it is refused whole rather than read
// into memory. Every value read from a file is held to the range the bench
// and the answer field can give, as a typed one is.

#include "journalRecord.h"

#include <cstddef>
#include <cstdint>

namespace lab {

inline constexpr std::size_t kMaxJournalRecords = 200'000;
inline constexpr std::size_t kMaxJournalTries = 200'000;
// One point per place of the rail for each frequency shown, and hidden
// behind each button.
inline constexpr std::size_t kMaxHeardPoints = (4 + 4 * 4) * 710;
// The pupil's name, class and conclusion, in characters: a line edit's own limit.
inline constexpr std::size_t kMaxJournalText = 32'767;
// A journal file at the records' limit is about 45 MB.
inline constexpr std::size_t kMaxJournalBytes = 64u << 20;

// The answer field takes at most eight characters: below 10^8 cm.
inline constexpr double kLargestAnswer = 1e8;

bool inRange(const RecordedFrequency &frequency);
bool inRange(const JournalRecord &record);
bool inRange(const HeardPoint &point);
bool inRange(const JournalDeal &deal);
bool inRange(const JournalTry &tried);

} // namespace lab

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frequency buttons as a task with the frequency hidden: the buttons
// keep their places but are lettered «А Б В Г», and the four frequencies
// are dealt to them in an order drawn at start.

#include "journalRecord.h"
#include "labState.h"

#include <array>
#include <cstdint>
#include <optional>

namespace lab {

// deal[i] is the row of kFrequencyTable whose frequency the i-th button plays.
using FrequencyDeal = std::array<int32_t, kFrequencyTable.size()>;

inline constexpr std::array<std::string_view, kFrequencyTable.size()> kHiddenCaptions{"А", "Б", "В", "Г"};

// The buttons in kFrequencyTable's order, each with the frequency and
// wavelength the deal gives it and its letter as caption.
std::array<FrequencyRow, kFrequencyTable.size()> hiddenFrequencyButtons(const FrequencyDeal &deal);

// A deal drawn from the seed: each row once, in an order the seed decides.
FrequencyDeal dealFrequencies(uint32_t seed);

// A new journal's deal (kept until «Новый журнал») from a random draw: the
// button chosen at start is dealt too, so that it tells nothing. The
// class's deal, when the teacher fixed one (dealFrequencies of the class
// seed, or pupilDeal), gives the letters' frequencies; the start button is
// the draw's still.
JournalDeal dealJournal(uint32_t draw, std::optional<FrequencyDeal> classDeal = std::nullopt);

// The rows of kFrequencyTable a journal's deal gives the buttons.
FrequencyDeal dealtRows(const JournalDeal &deal);

} // namespace lab

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frequency buttons as a task with the frequency hidden: the buttons
// keep their places but are lettered «А Б В Г», and the four frequencies
// are dealt to them in an order drawn at start.

#include "labState.h"

#include <array>
#include <cstdint>

namespace lab {

// deal[i] is the row of kFrequencyTable whose frequency the i-th button plays.
using FrequencyDeal = std::array<int32_t, kFrequencyTable.size()>;

inline constexpr std::array<std::string_view, kFrequencyTable.size()> kHiddenCaptions{"А", "Б", "В", "Г"};

// The buttons in kFrequencyTable's order, each with the frequency and
// wavelength the deal gives it and its letter as caption.
std::array<FrequencyRow, kFrequencyTable.size()> hiddenFrequencyButtons(const FrequencyDeal &deal);

// A deal drawn from the seed: each row once, in an order the seed decides.
FrequencyDeal dealFrequencies(uint32_t seed);

} // namespace lab

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hidden-frequency deal of each pupil's own: drawn from the class's seed,
// the pupil's class and name, so neighbours get different letters and the
// teacher, knowing the seed, knows every pupil's deal.

#include "hiddenFrequency.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lab {

// The name as it counts for the deal: spaces at either end dropped and each
// run of white space inside one space, so "Иванов  Пётр " is "Иванов Пётр".
std::string dealName(std::string_view name);

FrequencyDeal pupilDeal(uint32_t classSeed, std::string_view schoolClass, std::string_view pupil);

} // namespace lab

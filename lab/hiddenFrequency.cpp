// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiddenFrequency.h"

#include <algorithm>
#include <random>

namespace lab {

std::array<FrequencyRow, kFrequencyTable.size()> hiddenFrequencyButtons(const FrequencyDeal &deal)
{
    std::array<FrequencyRow, kFrequencyTable.size()> buttons = kFrequencyTable;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Read from the constant table, since earlier entries of buttons are already overwritten.
        // deal[i] must be a row index, 0 to 3.
        const FrequencyRow &dealt = kFrequencyTable[size_t(deal[i])];
        buttons[i].caption = kHiddenCaptions[i];
        buttons[i].ton = dealt.ton;
        buttons[i].lambda_cm = dealt.lambda_cm;
    }
    return buttons;
}

FrequencyDeal dealFrequencies(uint32_t seed)
{
    FrequencyDeal deal{};
    for (size_t i = 0; i < deal.size(); ++i)
        deal[i] = int32_t(i);
    std::mt19937 engine(seed);
    // Shuffling 0 to 3 keeps each row exactly once. The standard fixes mt19937's sequence but not
    // how shuffle uses it, so another library may deal differently from the same seed.
    std::shuffle(deal.begin(), deal.end(), engine);
    return deal;
}

} // namespace lab

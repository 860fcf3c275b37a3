// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiddenFrequency.h"

#include <algorithm>
#include <random>

namespace lab {

// Deals the table's frequencies to the buttons and converts between two forms of a deal: row
// indices, and the frequencies in Hz that a journal keeps. dealJournal turns indices into Hz and
// dealtRows turns them back.
std::array<FrequencyRow, kFrequencyTable.size()> hiddenFrequencyButtons(const FrequencyDeal &deal)
{
    std::array<FrequencyRow, kFrequencyTable.size()> buttons = kFrequencyTable;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const FrequencyRow &dealt = kFrequencyTable[size_t(deal[i])];
        buttons[i].caption = kHiddenCaptions[i];
        // With deal[0] = 2 the first button plays 800 Hz at 41 cm but keeps its own button name.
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
    std::shuffle(deal.begin(), deal.end(), engine);
    return deal;
}

JournalDeal dealJournal(uint32_t draw, std::optional<FrequencyDeal> classDeal)
{
    std::mt19937 engine(draw);
    // A class deal skips this engine() call, so the same draw can then give another start button.
    const FrequencyDeal rows = classDeal ? *classDeal : dealFrequencies(uint32_t(engine()));
    JournalDeal deal;
    for (size_t i = 0; i < rows.size(); ++i)
        deal.buttonHz[i] = kFrequencyTable[size_t(rows[i])].ton;
    deal.startButton = std::uniform_int_distribution<int32_t>(0, int32_t(rows.size()) - 1)(engine);
    return deal;
}

FrequencyDeal dealtRows(const JournalDeal &deal)
{
    FrequencyDeal rows{};
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto row = std::find_if(kFrequencyTable.begin(), kFrequencyTable.end(),
                                      [&](const FrequencyRow &each) { return each.ton == deal.buttonHz[i]; });
        // A frequency not in the table gives 4, one past the last row, which must not index
        // kFrequencyTable.
        rows[i] = int32_t(row - kFrequencyTable.begin());
    }
    return rows;
}

} // namespace lab

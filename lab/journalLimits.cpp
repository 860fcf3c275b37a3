// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalLimits.h"

#include "interference.h"
#include "labState.h"
#include "soundModel.h"

#include <algorithm>
#include <cmath>

namespace lab {

namespace {

// Tests journal values against the ranges the bench and the answer field can give, with one
// overload per type and a plain yes or no as the result. Records, heard points and tries share the
// frequency check, and records and tries also refuse a frequency of 0.
bool between(int32_t value, int32_t low, int32_t high)
{
    return value >= low && value <= high;
}

bool tableFrequency(int32_t hz)
{
    return std::any_of(kFrequencyTable.begin(), kFrequencyTable.end(), [hz](const FrequencyRow &row) { return row.ton == hz; });
}

bool onTheRail(int32_t place)
{
    return between(place, bench::kMicrophoneMinLeft, bench::kMicrophoneMaxLeft);
}

bool answerInRange(double answer)
{
    return std::isfinite(answer) && answer >= 0 && answer < kLargestAnswer;
}

// A path from a loudspeaker to the microphone is never longer than the
// bench is wide, nor a maximum's order above the path difference in the
// shortest wavelength.
constexpr int32_t kLongestPath = bench::kRightSourceX;
// Taking back() relies on the table running from the longest wavelength to the shortest; here it
// gives 33 cm.
constexpr int32_t kShortestWavelength = kFrequencyTable.back().lambda_cm;

} // namespace

bool inRange(const RecordedFrequency &frequency)
{
    if (!frequency.hidden())
        return tableFrequency(frequency.hz);
    // A shown frequency of 0 has already failed, as 0 is not in the table.
    return between(frequency.hiddenButton, 0, int32_t(kFrequencyTable.size()) - 1) &&
           (frequency.hz == 0 || tableFrequency(frequency.hz));
}

bool inRange(const JournalRecord &r)
{
    // The paths are bounded before a - b is taken, so the subtraction cannot overflow. For d = 700
    // the highest order let through is 700 / 33 + 1 = 22.
    return inRange(r.frequency) && r.frequency.hz != 0 && between(r.level, 0, kLevelTable.back().lev) &&
           onTheRail(r.place) && between(r.a, 0, kLongestPath) && between(r.b, 0, kLongestPath) &&
           r.d == std::abs(r.a - r.b) && between(r.order, 0, r.d / kShortestWavelength + 1) &&
           between(r.amplitude, 0, kLargestAmplitude) && (!r.answer || answerInRange(*r.answer)) &&
           r.time.size() <= 64;
}

bool inRange(const HeardPoint &p)
{
    return inRange(p.frequency) && onTheRail(p.place) && between(p.amplitude, 0, kLargestAmplitude);
}

bool inRange(const JournalDeal &deal)
{
    for (const FrequencyRow &row : kFrequencyTable) {
        // Four table frequencies found once each fill all four buttons, so no foreign value can
        // remain; 400, 400, 800, 1000 fails at 400.
        if (std::count(deal.buttonHz.begin(), deal.buttonHz.end(), row.ton) != 1)
            return false;
    }
    return between(deal.startButton, 0, int32_t(deal.buttonHz.size()) - 1);
}

bool inRange(const JournalTry &t)
{
    return inRange(t.frequency) && t.frequency.hz != 0 && answerInRange(t.answer) && t.time.size() <= 64;
}

} // namespace lab

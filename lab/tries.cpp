// SPDX-License-Identifier: GPL-3.0-or-later
#include "tries.h"

#include <algorithm>

namespace lab {

// Answers questions about a journal's tries by scanning the list afresh on each call, matching on
// whole hertz and keeping no state. The list is taken to run from oldest to newest.
int32_t triesAt(const std::vector<JournalTry> &tries, int32_t frequencyHz)
{
    return int32_t(std::count_if(tries.begin(), tries.end(),
                                 [frequencyHz](const JournalTry &each) { return each.frequency.hz == frequencyHz; }));
}

bool foundAt(const std::vector<JournalTry> &tries, int32_t frequencyHz)
{
    return std::any_of(tries.begin(), tries.end(), [frequencyHz](const JournalTry &each) {
        return each.frequency.hz == frequencyHz && each.verdict == Verdict::Correct;
    });
}

std::optional<Verdict> checkedVerdict(const std::vector<JournalTry> &tries, int32_t frequencyHz, double answer)
{
    // Searched from the back, so the first match is the latest try.
    const auto latest = std::find_if(tries.rbegin(), tries.rend(),
                                     [frequencyHz](const JournalTry &each) { return each.frequency.hz == frequencyHz; });
    // Compared exactly: after 0.5 was graded last, 0.51 gives nothing, even if an earlier try had
    // it.
    if (latest == tries.rend() || latest->answer != answer)
        return std::nullopt;
    return latest->verdict;
}

std::vector<TriesAtFrequency> triesByFrequency(const std::vector<JournalTry> &tries)
{
    std::vector<TriesAtFrequency> lines;
    for (const JournalTry &each : tries) {
        auto line = std::find_if(lines.begin(), lines.end(), [&each](const TriesAtFrequency &l) {
            return l.frequency.hz == each.frequency.hz;
        });
        // Tries at 500, 700 and 500 Hz give two lines: 500 with two tries, then 700 with one.
        if (line == lines.end())
            line = lines.insert(lines.end(), TriesAtFrequency{each.frequency, 0, 0});
        line->frequency = each.frequency;
        ++line->tries;
        line->right += each.verdict == Verdict::Correct;
    }
    return lines;
}

} // namespace lab

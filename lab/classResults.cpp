// SPDX-License-Identifier: GPL-3.0-or-later
#include "classResults.h"

#include "answers.h"
#include "tries.h"

#include <cmath>

namespace lab {

PupilMarks pupilMarks(const JournalContents &journal, int32_t tolerancePercent)
{
    PupilMarks marks;
    marks.records = int(journal.records.size());
    double speeds = 0;
    int withSpeed = 0;
    // The checks the journal kept, each graded «Проверить»: a letter keeps its
    // frequency, so they count by frequency.
    const std::vector<TriesAtFrequency> tried = triesByFrequency(journal.tries);
    // These totals take in every check, also at frequencies without a record, so they can exceed
    // the sum over the rows below.
    for (const TriesAtFrequency &each : tried) {
        marks.tries += each.tries;
        marks.right += each.right;
    }
    for (FrequencyResult &result : frequencyResults(journal.records)) {
        FrequencyMark mark;
        // Zero stands for no expected wavelength and also switches off the test for "off".
        mark.expectedLambda = result.frequency.hz > 0 ? expectedWavelength(result.frequency.hz) : 0;
        mark.fewMaxima = !result.lambda;
        // At 400 Hz the expected 82.5 cm with 10 percent allows 8.25 either way, so 74.25 to 90.75
        // is not off.
        mark.off = result.lambda && mark.expectedLambda > 0 &&
                   std::abs(*result.lambda - mark.expectedLambda) > mark.expectedLambda * tolerancePercent / 100.0;
        for (const TriesAtFrequency &each : tried) {
            if (each.frequency.hz != result.frequency.hz)
                continue;
            mark.tries += each.tries;
            mark.right += each.right;
        }
        if (result.speed) {
            speeds += *result.speed;
            ++withSpeed;
        }
        marks.odd = marks.odd || mark.fewMaxima || mark.off;
        // The result is moved only after its last use above.
        mark.result = std::move(result);
        marks.frequencies.push_back(std::move(mark));
    }
    // The mean covers just the frequencies that gave a speed; with none it is left unset, not
    // divided by zero.
    if (withSpeed > 0)
        marks.speed = speeds / withSpeed;
    // A journal that yields no frequencies counts as odd too.
    marks.odd = marks.odd || marks.frequencies.empty();
    return marks;
}

} // namespace lab

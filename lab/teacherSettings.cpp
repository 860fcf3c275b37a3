// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacherSettings.h"

namespace lab {

// Turns the teacher's choice, one verdict and the try count into a yes or no, keeping no state.
bool mayShowExpected(const TeacherSettings &teacher, Verdict verdict, int32_t triesMade)
{
    switch (teacher.expectedShown) {
    case ExpectedShown::Never:
        return false;
    case ExpectedShown::AfterCorrect:
        return verdict == Verdict::Correct;
    case ExpectedShown::AfterTries:
        // With expectedShownTries at 3, the third wrong try already shows it.
        return verdict == Verdict::Correct || triesMade >= teacher.expectedShownTries;
    }
    return false;
}

} // namespace lab

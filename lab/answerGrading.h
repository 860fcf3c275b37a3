// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check as a teacher may have it grade: the pupil's wavelength right or
// wrong within a tolerance of the expected one, and the expected value shown
// only once it was found or after three wrong tries.

#include <cstdint>
#include <optional>
#include <string_view>

namespace lab {

enum class Verdict {
    Correct,
    Wrong,
};

// Wrong tries of one task after which the expected wavelength is shown.
inline constexpr int32_t kWrongTriesBeforeShown = 3;

struct Grade {
    Verdict verdict;
    bool showExpected;
    int32_t wrongTries; // of this task, this try included
};

// The answer as the answer field holds it ("32,5", "32", ",5"); empty when it
// has no digit.
std::optional<double> answerValue(std::string_view text);

// One try at the task of frequency ton: right when the answer lies within
// tolerancePercent of the expected wavelength, bounds included. wrongTries
// counts the task's wrong tries before this one. Empty, and no try, when the
// answer has no digit.
std::optional<Grade> gradeAnswer(std::string_view answer, int32_t ton, int32_t tolerancePercent, int32_t wrongTries);

} // namespace lab

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check as a teacher may have it grade: the pupil's wavelength right or
// wrong within a tolerance of the expected one, and the expected value shown
// as the teacher chose (teacherSettings.h).

#include <cstdint>
#include <optional>
#include <string_view>

namespace lab {

enum class Verdict {
    Correct,
    Wrong,
};

struct Grade {
    Verdict verdict;
    bool showExpected;
    int32_t wrongTries; // of this task, this try included
};

// The answer as the answer field holds it ("32,5", "32", ",5"); empty when it
// has no digit.
std::optional<double> answerValue(std::string_view text);

struct TeacherSettings;

// One try at the task of frequency ton: right when the answer lies within
// the teacher's tolerance of the expected wavelength, bounds included.
// wrongTries counts the task's wrong tries before this one. Empty, and no
// try, when the answer has no digit.
std::optional<Grade> gradeAnswer(std::string_view answer, int32_t ton, const TeacherSettings &teacher,
                                 int32_t wrongTries);

} // namespace lab

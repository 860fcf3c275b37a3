// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one press of «Проверить» decides beyond the verdict, from the
// teacher's settings and what the journal keeps: what the answer is judged
// against, whether the tries count, and when the expected wavelength may be
// shown beside it.

#include "answerGrading.h"
#include "journalRecord.h"
#include "teacherSettings.h"
#include "tries.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace lab {

// The bench's maxima at that frequency under the teacher's model, and the
// wavelength the journal's own records give there.
AnswerKey answerKeyAt(const TeacherSettings &teacher, const std::vector<JournalRecord> &records, int32_t ton);

// Tries count for the lesson, and are shown, when the check grades.
bool triesCount(const TeacherSettings &teacher);

// The expected wavelength may be shown at that frequency: ungraded, always
// but for a hidden frequency, which it would give away (f = v / λ); graded,
// once earned by a «Верно» or by the tries the teacher allows, and then it stays.
bool expectedEarned(const TeacherSettings &teacher, const std::vector<JournalTry> &tries, int32_t ton);

// The check's grade, the try it made (if it graded) already kept in tries.
Grade checkGrade(std::optional<Verdict> verdict, const TeacherSettings &teacher, const std::vector<JournalTry> &tries,
                 int32_t ton);

// The verdict a record of the answer as typed carries: the latest check's
// on the same answer at that frequency, none for an answer without a digit.
std::optional<Verdict> recordVerdict(const std::vector<JournalTry> &tries, int32_t ton, std::string_view answer);

} // namespace lab

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which deal of the hidden frequencies a journal plays: the one it keeps, or
// a new one when it has none or the teacher fixed another (the pupil's own,
// or the class's), and whether the pupil must be named for it first.

#include "hiddenFrequency.h"
#include "journalRecord.h"
#include "teacherSettings.h"

#include <optional>

namespace lab {

// The deal the teacher fixed for this journal: the pupil's own with a deal
// per pupil, the class's with a class seed; none, and the journal draws its own.
std::optional<FrequencyDeal> teacherDeal(const TeacherSettings &teacher, const JournalContents &contents);

// The journal keeps its deal unless it has none or the teacher fixed another.
bool dealStands(const std::optional<JournalDeal> &kept, const std::optional<FrequencyDeal> &fixed);

// With a deal per pupil, a journal whose pupil or class changed is dealt the
// new pupil's deal.
bool pupilDealDue(const TeacherSettings &teacher, const JournalContents &contents);

// With a deal per pupil, the bench opens only once the pupil and class are named.
bool pupilNameNeeded(const TeacherSettings &teacher, const JournalContents &contents);

} // namespace lab

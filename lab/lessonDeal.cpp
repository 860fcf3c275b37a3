// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessonDeal.h"

#include "pupilDeal.h"

namespace lab {

// Decides whether a journal's deal still holds: teacherDeal finds the fixed deal, if there is one,
// and dealStands compares it with the kept one as table rows.
std::optional<FrequencyDeal> teacherDeal(const TeacherSettings &teacher, const JournalContents &contents)
{
    // This goes before the class deal, and a missing seed counts as 0.
    if (teacher.hiddenPerPupil)
        return pupilDeal(teacher.classSeed.value_or(0), contents.schoolClass, contents.pupil);
    if (teacher.classSeed)
        return dealFrequencies(*teacher.classSeed);
    return std::nullopt;
}

bool dealStands(const std::optional<JournalDeal> &kept, const std::optional<FrequencyDeal> &fixed)
{
    return kept && (!fixed || dealtRows(*kept) == *fixed);
}

bool pupilDealDue(const TeacherSettings &teacher, const JournalContents &contents)
{
    return teacher.hiddenFrequency && teacher.hiddenPerPupil && !dealStands(contents.deal, teacherDeal(teacher, contents));
}

bool pupilNameNeeded(const TeacherSettings &teacher, const JournalContents &contents)
{
    // A name of white space alone counts as missing.
    return teacher.hiddenPerPupil && (dealName(contents.pupil).empty() || dealName(contents.schoolClass).empty());
}

} // namespace lab

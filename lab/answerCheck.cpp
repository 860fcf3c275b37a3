// SPDX-License-Identifier: GPL-3.0-or-later
#include "answerCheck.h"

#include "journalResults.h"
#include "labState.h"

#include <algorithm>

namespace lab {

// A frequency missing from the table gets a key with no maxima, so only the journal's own
// wavelength can then make an answer right.
AnswerKey answerKeyAt(const TeacherSettings &teacher, const std::vector<JournalRecord> &records, int32_t ton)
{
    const auto row = std::find_if(kFrequencyTable.begin(), kFrequencyTable.end(),
                                  [ton](const FrequencyRow &each) { return each.ton == ton; });
    AnswerKey key = row == kFrequencyTable.end() ? AnswerKey() : answerKey(row->lambda_cm, teacher);
    key.journalWavelength = journalWavelength(records, ton);
    return key;
}

bool triesCount(const TeacherSettings &teacher)
{
    return teacher.gradeAnswer;
}

bool expectedEarned(const TeacherSettings &teacher, const std::vector<JournalTry> &tries, int32_t ton)
{
    if (!teacher.gradeAnswer)
        return !teacher.hiddenFrequency;
    // An answer once found stands as Correct here even when the latest check was wrong, so a later
    // mistake does not take the wavelength away again.
    return mayShowExpected(teacher, foundAt(tries, ton) ? Verdict::Correct : Verdict::Wrong, triesAt(tries, ton));
}

Grade checkGrade(std::optional<Verdict> verdict, const TeacherSettings &teacher, const std::vector<JournalTry> &tries,
                 int32_t ton)
{
    return {verdict, expectedEarned(teacher, tries, ton), triesAt(tries, ton)};
}

std::optional<Verdict> recordVerdict(const std::vector<JournalTry> &tries, int32_t ton, std::string_view answer)
{
    // The lookup goes by the number and not the text, so "32,5" and "32.5" find the same check;
    // text that gives no number has no verdict.
    const std::optional<double> value = answerValue(answer);
    return value ? checkedVerdict(tries, ton, *value) : std::nullopt;
}

} // namespace lab

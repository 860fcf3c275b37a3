// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench.h"

#include "hiddenFrequency.h"
#include "soundModel.h"

namespace lab {

namespace {

BenchReading readingOf(int32_t place, const InterferenceResult &result, int32_t heard)
{
    return {place, result.a, result.b, result.d, result.maximum, result.order, heard};
}

} // namespace

// The path and the maximum are worked out afresh, but the amplitude is the one last played. After
// a move or a new choice it therefore stays the old one until test or playSelection runs.
BenchReading Bench::reading() const
{
    const InterferenceResult result =
        evaluateInterference(m_place, m_selection.lambda_cm, m_selection.lev, m_selection.teacher);
    return readingOf(m_place, result, generatorOn() ? m_played : 0);
}

void Bench::moveMicrophone(int32_t place)
{
    // Going to the shown scale and back clamps the place to the rail: 50 becomes 0 and then 100,
    // while a place on the rail comes back unchanged.
    m_place = modelPlace(shownPlace(place));
}

BenchReading Bench::test()
{
    const InterferenceResult result =
        evaluateInterference(m_place, m_selection.lambda_cm, m_selection.lev, m_selection.teacher);
    // The amplitude is kept even with the generator off, though the reading then says 0; switching
    // on makes reading report it without another test.
    m_played = result.amplitude;
    return readingOf(m_place, result, generatorOn() ? m_played : 0);
}

void Bench::playSelection()
{
    if (m_selection.teacher.soundModel == SoundModel::Described)
        m_played = m_selection.lev;
    else
        test();
}

void Bench::chooseFrequency(int32_t ton, int32_t lambda_cm)
{
    m_selection.ton = ton;
    m_selection.lambda_cm = lambda_cm;
}

bool Bench::setTeacher(const TeacherSettings &teacher)
{
    const TeacherSettings &was = m_selection.teacher;
    // The comparison has to come before the assignment, because "was" refers to the very settings
    // that are overwritten.
    const bool soundChanged = was.soundModel != teacher.soundModel || was.phase != teacher.phase
                              || was.leftLevelPercent != teacher.leftLevelPercent
                              || was.rightLevelPercent != teacher.rightLevelPercent;
    m_selection.teacher = teacher;
    return soundChanged;
}

bool Bench::frequenciesLettered() const
{
    return m_buttons.front().caption == kHiddenCaptions.front();
}

RecordedFrequency Bench::recordedFrequency() const
{
    // The first button with the chosen tone is recorded; when none plays it, the frequency is kept
    // as shown.
    if (m_selection.teacher.hiddenFrequency)
        for (size_t button = 0; button < m_buttons.size(); ++button)
            if (m_buttons[button].ton == m_selection.ton)
                return {m_selection.ton, int32_t(button)};
    return {m_selection.ton, RecordedFrequency::kShown};
}

} // namespace lab

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bench's state and its one owner: where the microphone stands, the
// generator's switch, the selected tone and level, what each frequency
// button plays, the teacher's choices and the amplitude the loudspeakers were
// last given. It alone asks the sound
// model, so every part that shows, records, grades, speaks or plays the
// bench reads the same reading.

#include "benchReading.h"
#include "journalRecord.h"
#include "labState.h"
#include "teacherSettings.h"

#include <array>

#include <cstdint>

namespace lab {

class Bench
{
public:
    using FrequencyButtons = std::array<FrequencyRow, kFrequencyTable.size()>;

    const LabState &selection() const { return m_selection; }
    const TeacherSettings &teacher() const { return m_selection.teacher; }
    bool generatorOn() const { return m_selection.gen_on == 1; }
    // The microphone picture's left edge, the model's coordinate.
    int32_t place() const { return m_place; }
    // What both channels were last given; the loudspeakers play it while
    // the generator is on.
    int32_t playedAmplitude() const { return m_played; }

    // The bench now: the maximum test at the microphone's place for the
    // selection, by the teacher's model, with the amplitude heard.
    BenchReading reading() const;

    // The microphone to that place, or the rail's nearer end; nothing is
    // tested or played (a drag with the generator off moves it only).
    void moveMicrophone(int32_t place);
    // The maximum test where the microphone stands: its amplitude is played.
    BenchReading test();
    // The amplitude for the selection until the microphone moves again: the
    // level in the described model, the sound at the microphone in the
    // physical one.
    void playSelection();

    void setGeneratorOn(bool on) { m_selection.gen_on = on ? 1 : 0; }
    void chooseFrequency(int32_t ton, int32_t lambda_cm);
    void chooseLevel(int32_t lev) { m_selection.lev = lev; }
    // True when what the microphone hears changed: the sound model, the
    // phase or a loudspeaker's level.
    bool setTeacher(const TeacherSettings &teacher);

    // What each frequency button plays: the table, or while the frequency
    // is hidden a deal's rows, captioned with letters.
    const FrequencyButtons &frequencyButtons() const { return m_buttons; }
    void setFrequencyButtons(const FrequencyButtons &buttons) { m_buttons = buttons; }
    bool frequenciesLettered() const;
    // The chosen frequency as the journal keeps it: with its button while
    // the frequency is hidden.
    RecordedFrequency recordedFrequency() const;

private:
    LabState m_selection;
    FrequencyButtons m_buttons = kFrequencyTable;
    int32_t m_place = bench::kMicrophoneMinLeft;
    int32_t m_played = 0;
};

} // namespace lab

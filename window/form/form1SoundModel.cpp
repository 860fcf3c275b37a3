// SPDX-License-Identifier: GPL-3.0-or-later
// The sound model the teacher chose. The described model plays the lab's
// steps: the level, or twice it at a maximum, from one block to the next.
// The physical model plays the amplitude where the microphone stands, also
// on a switch-on or a new level or frequency, and glides each change in
// across one block, so a drag swells and fades instead of crackling.

#include "form/mainUnit.h"

#include <QLabel>

void TForm1::applySoundModel(const lab::TeacherSettings &settings)
{
    const bool soundChanged = benchState.setTeacher(settings);
    generatorSound.setGlide(settings.soundModel == lab::SoundModel::Physical);
    // Heard and read out at once where the microphone stands.
    if (soundChanged && benchState.generatorOn()) {
        reson(benchState.place());
        urov();
    }
}

void TForm1::playSelection()
{
    // The described model leaves its level read-out to the caller.
    benchState.playSelection();
    playAmplitude();
    if (benchState.teacher().soundModel == lab::SoundModel::Physical)
        showLevel(QString::number(benchState.playedAmplitude()));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The sound model the teacher chose. The described model plays the lab's
// steps: the level, or twice it at a maximum, from one block to the next.
// The physical model plays the amplitude where the microphone stands, also
// on a switch-on or a new level or frequency, and glides each change in
// across one block, so a drag swells and fades instead of crackling.

#include "form/mainUnit.h"
#include "controls/microphoneProbe.h"
#include "soundModel.h"

#include <QLabel>

namespace {

bool sameSound(const lab::TeacherSettings &one, const lab::TeacherSettings &other)
{
    return one.soundModel == other.soundModel && one.phase == other.phase
           && one.leftLevelPercent == other.leftLevelPercent && one.rightLevelPercent == other.rightLevelPercent;
}

} // namespace

void TForm1::applySoundModel(const lab::TeacherSettings &settings)
{
    const bool soundChanged = !sameSound(selection.teacher, settings);
    selection.teacher = settings;
    channelSettings.setAmplitudeGlide(settings.soundModel == lab::SoundModel::Physical);
    // Heard and read out at once where the microphone stands.
    if (soundChanged && selection.gen_on == 1) {
        reson(Img_polz->x());
        urov();
    }
}

void TForm1::playSelection()
{
    // The described model leaves its level read-out to the caller.
    if (selection.teacher.soundModel == lab::SoundModel::Described) {
        playAmplitude(selection.lev);
        return;
    }
    const int32_t amplitude =
        lab::evaluateInterference(Img_polz->x(), selection.lambda_cm, selection.lev, selection.teacher).amplitude;
    playAmplitude(amplitude);
    Lbl_lev->setText(QString::number(amplitude));
}

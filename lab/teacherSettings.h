// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a teacher may choose for a lesson: how the sound at the microphone is
// worked out, the loudspeakers' phase and levels, a hidden frequency and
// whether the check grades the answer. The defaults are the lab as it always
// was; the window is handed one TeacherSettings at start.

#include <cstdint>

namespace lab {

enum class SoundModel {
    Described, // a maximum plays twice the level, every other place the level
    Physical,  // two spherical waves summed at the microphone
};

enum class Phase {
    InPhase,   // phi = 0
    Antiphase, // phi = pi
};

struct TeacherSettings {
    SoundModel soundModel = SoundModel::Described;
    Phase phase = Phase::InPhase;
    int32_t leftLevelPercent = 100;  // 0 to 100 in steps of 10
    int32_t rightLevelPercent = 100; // 0 to 100 in steps of 10
    bool hiddenFrequency = false;
    bool gradeAnswer = false;
    int32_t tolerancePercent = 10;   // of the expected wavelength
    // With hiddenFrequency: each pupil's own deal, from the class's seed and
    // the pupil's name and class, instead of one drawn at start.
    bool hiddenPerPupil = false;

    bool operator==(const TeacherSettings &) const = default;
};

} // namespace lab

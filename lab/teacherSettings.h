// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a teacher may choose for a lesson: how the sound at the microphone is
// worked out, the loudspeakers' phase and levels, a hidden frequency and
// whether the check grades the answer, when the expected value may be shown,
// and a class's deal of the hidden frequencies. The defaults are the lab as
// it always was; the window is handed one TeacherSettings at start.

#include "answerGrading.h"

#include <cstdint>
#include <optional>

namespace lab {

enum class SoundModel {
    Described, // a maximum plays twice the level, every other place the level
    Physical,  // two spherical waves summed at the microphone
};

enum class Phase {
    InPhase,   // phi = 0
    Antiphase, // phi = pi
};

// When a graded check may show the expected wavelength beside its verdict.
enum class ExpectedShown {
    Never,
    AfterCorrect, // once the answer was right
    AfterTries,   // once it was right, or after so many tries
};

// A class seed is a number a teacher can type and read out.
inline constexpr uint32_t kMostClassSeed = 999'999'999;

struct TeacherSettings {
    SoundModel soundModel = SoundModel::Described;
    Phase phase = Phase::InPhase;
    int32_t leftLevelPercent = 100;  // 0 to 100 in steps of 10
    int32_t rightLevelPercent = 100; // 0 to 100 in steps of 10
    bool hiddenFrequency = false;
    bool gradeAnswer = false;
    int32_t tolerancePercent = 10;   // of the expected wavelength
    ExpectedShown expectedShown = ExpectedShown::AfterCorrect;
    int32_t expectedShownTries = 3;  // 1 to 20, with AfterTries
    // Fixes the hidden frequencies' deal for the whole class, so that the
    // teacher knows which letter plays which; empty: a deal of its own.
    std::optional<uint32_t> classSeed;
    // With hiddenFrequency: each pupil's own deal, from the class's seed and
    // the pupil's name and class, instead of one drawn at start.
    bool hiddenPerPupil = false;

    bool operator==(const TeacherSettings &) const = default;
};

// Whether the expected wavelength may be shown after a try of the task with
// this verdict, triesMade counting the task's tries with this one.
bool mayShowExpected(const TeacherSettings &teacher, Verdict verdict, int32_t triesMade);

} // namespace lab

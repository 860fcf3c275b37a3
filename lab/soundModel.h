// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound at the microphone, in the model the teacher chose: the described
// model (twice the level at a maximum, the level elsewhere) or the physical
// one, two spherical waves summed where the microphone stands. Both give the
// path lengths the same. lab::Bench is the one caller in the program; the
// others read its reading.

#include "interference.h"
#include "teacherSettings.h"

#include <cstdint>

namespace lab {

// A 16-bit sample's largest value: the physical model plays no louder. On the
// bench the generator's levels stay far below it (at most about 9980, next
// to a loudspeaker at level 4000); only a level above about 13100 reaches it.
constexpr int32_t kLargestAmplitude = 32767;

// A = r0 × |A_L e^{ika} / a + A_R e^{i(kb + φ)} / b|, with k = 2π / lambda_cm,
// a and b the path lengths in cm, A_L and A_R the loudspeakers' shares of lev,
// and r0 the path length at the bench's centre, so that there both waves at
// full level and in phase give twice lev. Rounded, and capped at
// kLargestAmplitude. A maximum is where the waves arrive in step: d a whole
// number of wavelengths in phase, that plus half a wavelength in antiphase,
// with the described model's one-sided tenth of a wavelength; with either
// loudspeaker silent nothing interferes and there is none.
InterferenceResult physicalInterference(int32_t micLeft, int32_t lambda_cm, int32_t lev, Phase phase,
                                        int32_t leftLevelPercent, int32_t rightLevelPercent);

// The model the settings choose. micLeft is the microphone picture's left
// edge, off the rail its nearest end; lambda_cm is one of the table's. The
// described model is the one the lab has always had and takes neither the
// phase nor the loudspeakers' levels.
InterferenceResult evaluateInterference(int32_t micLeft, int32_t lambda_cm, int32_t lev,
                                        const TeacherSettings &settings);

} // namespace lab

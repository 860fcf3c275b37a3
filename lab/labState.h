// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercise's selection: whether the generator is on and which tone and
// level it plays, with their start values, the teacher's choices for the
// lesson, and the two fixed tables the generator's buttons choose from. The
// window owns one LabState.

#include "teacherSettings.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace lab {

struct LabState {
    int32_t gen_on = 0;     // generator switched on (0 or 1)
    int32_t lev = 1000;     // selected level, sample units
    int32_t ton = 400;      // selected frequency, Hz
    int32_t lambda_cm = 83; // wavelength that belongs to ton, whole cm
    TeacherSettings teacher; // among them the sound model the microphone hears
};

struct FrequencyRow {
    std::string_view button;
    std::string_view caption;
    int32_t ton;
    int32_t lambda_cm; // 330 m/s over ton, in whole centimetres
};

// 83 stands for 82.5 and 41 for 41.25: the model divides by these.
inline constexpr std::array<FrequencyRow, 4> kFrequencyTable{{
    {"Button12", "1", 400, 83},
    {"Button11", "2", 600, 55},
    {"Button13", "3", 800, 41},
    {"Button14", "4", 1000, 33},
}};

struct LevelRow {
    std::string_view button;
    std::string_view caption;
    int32_t lev;
};

inline constexpr std::array<LevelRow, 4> kLevelTable{{
    {"Button9", "1", 1000},
    {"Button10", "2", 2000},
    {"Button15", "3", 3000},
    {"Button16", "4", 4000},
}};

} // namespace lab

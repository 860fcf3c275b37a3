// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the bench shows at one moment, as everybody reads it: the read-outs,
// speech, the journal, the grading, the plot and the sound. And the one
// scale a pupil sees the microphone's place on.

#include "interference.h"

#include <cstdint>
#include <string>

namespace lab {

struct BenchReading {
    int32_t place = bench::kMicrophoneMinLeft; // the model's coordinate, 100 to 809
    int32_t a = 0;         // left path length, cm
    int32_t b = 0;         // right path length, cm
    int32_t d = 0;         // |a - b|
    bool maximum = false;  // by the teacher's sound model
    int32_t order = 0;     // meaningful at a maximum
    int32_t amplitude = 0; // heard: what the loudspeakers play, 0 with the generator off

    bool operator==(const BenchReading &) const = default;
};

// The rail's length: the place a pupil sees runs from 0 to this.
constexpr int32_t kRailLength = bench::kMicrophoneMaxLeft - bench::kMicrophoneMinLeft;

// The microphone's place as everybody shows it: its shift along the rail in
// whole centimetres from where it starts, 0 to kRailLength. The caption
// under the rail calls it «Смещение микрофона».
constexpr int32_t shownPlace(int32_t modelPlace)
{
    // Compared before the subtraction, which far off the rail would overflow.
    return modelPlace < bench::kMicrophoneMinLeft   ? 0
           : modelPlace > bench::kMicrophoneMaxLeft ? kRailLength
                                                    : modelPlace - bench::kMicrophoneMinLeft;
}

// The model's coordinate of a shown place; off the rail is its nearest end.
constexpr int32_t modelPlace(int32_t shown)
{
    return bench::kMicrophoneMinLeft + (shown < 0 ? 0 : shown > kRailLength ? kRailLength : shown);
}

// What the four read-outs show: decimal integers, the order empty when the
// microphone is not at a maximum.
struct InterferenceTexts {
    std::string pathLeft;  // Ed_a
    std::string pathRight; // Ed_b
    std::string order;     // Ed_v
    std::string level;     // Lbl_lev
};
InterferenceTexts interferenceTexts(const BenchReading &reading);

} // namespace lab

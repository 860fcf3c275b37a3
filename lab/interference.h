// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bench's geometry and what the sound model finds at one place: the
// path lengths from both loudspeakers to the microphone, the test for an
// interference maximum and the amplitude. Distances are whole centimetres;
// one bench pixel stands for one centimetre.

#include <cstdint>

namespace lab {

namespace bench {
constexpr int32_t kLeftSourceX = 83;   // centre of the left loudspeaker
constexpr int32_t kRightSourceX = 891; // centre of the right loudspeaker
constexpr int32_t kSourceY = 100;
constexpr int32_t kMicrophoneY = 345;  // top edge of the microphone picture
constexpr int64_t kHeightSquared = (kMicrophoneY - kSourceY) * (kMicrophoneY - kSourceY); // 60025
constexpr int32_t kMicrophoneMinLeft = 100;
constexpr int32_t kMicrophoneMaxLeft = 809;
constexpr int32_t kMicrophoneTopCentre = 33; // from the picture's left edge
// Where both path lengths are equal.
constexpr int32_t kCentreLeft = (kLeftSourceX + kRightSourceX) / 2;
} // namespace bench

struct InterferenceResult {
    int32_t a = 0;         // left path length, cm
    int32_t b = 0;         // right path length, cm
    int32_t d = 0;         // |a - b|
    bool maximum = false;  // the fraction of d / lambda is below 0.1
    int32_t order = 0;     // d / lambda, truncated; meaningful at a maximum
    int32_t amplitude = 0; // lev, or 2 x lev at a maximum

    bool operator==(const InterferenceResult &) const = default;
};

} // namespace lab

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drag of the microphone along its rail. The microphone's place is the
// bench's (lab::Bench), which the picture follows; this holds how it was
// taken hold of and where the rays go, which trail the microphone by one move.

#include <cstdint>

struct MicrophoneDrag {
    int32_t dragging = 0;   // a drag is in progress (0 or 1)
    int32_t press_x = 0;    // mouse x inside the picture at the press
    int32_t ray_x = 0;      // bench x the next rays are drawn to
    int32_t prev_ray_x = 0; // bench x of the rays now shown
};

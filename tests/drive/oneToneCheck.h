// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a recording carries at most one of the lab's tones at a time.
//
// The samples of one sine, x[n] = round(A sin(w n + p)), satisfy
// x[n − k] + x[n + k] = 2 cos(k w) x[n] up to the rounding of the three
// samples, whatever the amplitude and phase, so amplitude changes pass and
// only the frames around a jump (a changed frequency, the start or end of
// the sound) fail. Two tones of different frequencies sounding together fail
// almost everywhere. The span k is wide enough that the lab's four
// frequencies, all far below the sample rate, tell clearly apart.

#include <soundAnalysis.h>

#include <cstddef>

namespace drive {

struct ToneCheck {
    std::size_t soundingFrames = 0;    // frames away from silence, where the test applies
    std::size_t unexplainedFrames = 0; // of them, frames that no single lab tone explains

    double unexplainedShare() const
    {
        return soundingFrames == 0 ? 0.0 : static_cast<double>(unexplainedFrames) / soundingFrames;
    }
};

ToneCheck checkOneLabTone(testsupport::StereoSamples samples, int channel);

} // namespace drive

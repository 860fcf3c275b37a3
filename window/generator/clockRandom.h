// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pseudo-random integers seeded from a clock counter, for the level meter's
// drifting colours.

#include <random>

class ClockRandom
{
public:
    ClockRandom() { seedFromClock(); }

    void seedFromClock();
    // A uniformly distributed integer from 0 to n - 1.
    int below(int n);

private:
    std::minstd_rand m_engine;
};

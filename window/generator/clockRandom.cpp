// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/clockRandom.h"

#include <chrono>

void ClockRandom::seedFromClock()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    m_engine.seed(static_cast<std::minstd_rand::result_type>(ticks));
}

// n must be at least 1, since the upper bound n - 1 may not fall below 0; below(1) gives 0.
int ClockRandom::below(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

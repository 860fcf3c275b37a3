#include "labState.h"

namespace lab {

int32_t gen_on = 0;
int32_t lev = 1000;
int32_t ton = 400;
int32_t lambda_cm = 83;
int32_t dragging = 0;
int32_t press_x = 0;
int32_t ray_x = 0;
int32_t prev_ray_x = 0;
uint8_t saved_pen_mode = 0;

std::array<std::atomic<int32_t>, 2> ch_freq{};
std::array<std::atomic<int32_t>, 2> ch_amp{};
std::array<std::atomic<double>, 2> ch_time{};

void setBothFrequencies(int32_t hertz)
{
    for (auto &f : ch_freq)
        f.store(hertz, std::memory_order_relaxed);
}

void setBothAmplitudes(int32_t amplitude)
{
    for (auto &a : ch_amp)
        a.store(amplitude, std::memory_order_relaxed);
}

void resetBothRunningTimes()
{
    for (auto &t : ch_time)
        t.store(0.0, std::memory_order_relaxed);
}

void resetLabState()
{
    gen_on = 0;
    lev = 1000;
    ton = 400;
    lambda_cm = 83;
    dragging = 0;
    press_x = ray_x = prev_ray_x = 0;
    saved_pen_mode = 0;
    setBothFrequencies(0);
    setBothAmplitudes(0);
    resetBothRunningTimes();
}

} // namespace lab

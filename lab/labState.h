#pragma once
// The exercise's whole state: process-wide variables with their start values,
// and the two fixed tables the generator's buttons choose from.
//
// Everything here belongs to the window thread except the channel settings,
// which the audio thread reads at every block. Those are lock-free atomics so
// that a change made by the window is seen whole by the next block.

#include <array>
#include <atomic>
#include <cstdint>
#include <string_view>

namespace lab {

// Window-side variables.
extern int32_t gen_on;     // generator switched on (0 or 1)
extern int32_t lev;        // selected level, sample units
extern int32_t ton;        // selected frequency, Hz
extern int32_t lambda_cm;  // wavelength that belongs to ton, whole cm
extern int32_t dragging;   // a microphone drag is in progress
extern int32_t press_x;    // mouse x inside the microphone at mouse-down
extern int32_t ray_x;      // bench x the next rays are drawn to
extern int32_t prev_ray_x; // bench x of the rays now shown
extern uint8_t saved_pen_mode;   // bench pen mode saved while dragging

// Channel settings, index 0 left and 1 right, shared with the audio thread.
extern std::array<std::atomic<int32_t>, 2> ch_freq; // Hz
extern std::array<std::atomic<int32_t>, 2> ch_amp;  // peak, sample units
// Running time in seconds of the next sample. Written by the window only at
// switch-on, before the audio thread starts; otherwise by the audio thread.
extern std::array<std::atomic<double>, 2> ch_time;

static_assert(std::atomic<int32_t>::is_always_lock_free);
static_assert(std::atomic<double>::is_always_lock_free);

constexpr int kLeft = 0;
constexpr int kRight = 1;

// Both channels always carry the same settings.
void setBothFrequencies(int32_t hertz);
void setBothAmplitudes(int32_t amplitude);
void resetBothRunningTimes();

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

// Puts every variable back to its start value (program start, and tests).
void resetLabState();

} // namespace lab

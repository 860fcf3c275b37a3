// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the audio thread plays: the frequency, amplitude and running time of
// the left and the right channel. The window sets them at any time; the
// audio thread reads them at every block, without a lock.
//
// Both channels always carry the same setting, and a setting changes both at
// once: left and right of a setting share one atomic word, so no block can
// sound a new value in one channel and the old one in the other.

#include <atomic>
#include <cstdint>

namespace tone {

constexpr int kLeft = 0;
constexpr int kRight = 1;

// One setting of both channels, stored and loaded as one word.
struct ChannelPair {
    int32_t left = 0;
    int32_t right = 0;
    int32_t operator[](int channel) const { return channel == kLeft ? left : right; }
};

class ChannelSettings {
public:
    // The window's: each changes both channels in one store.
    void setBothFrequencies(int32_t hertz);
    void setBothAmplitudes(int32_t amplitude);
    // Only before an audio thread starts (see startServiceThread): while one
    // plays, it alone keeps the running times.
    void resetBothRunningTimes();

    ChannelPair frequencies() const; // Hz
    ChannelPair amplitudes() const;  // peak, sample units

    // Running time in seconds of the channel's next sample; the audio thread
    // reads it and stores it advanced at every block.
    double runningTime(int channel) const;
    void setRunningTime(int channel, double seconds);

private:
    std::atomic<ChannelPair> ch_freq{};
    std::atomic<ChannelPair> ch_amp{};
    std::atomic<double> ch_time[2]{};

    static_assert(std::atomic<ChannelPair>::is_always_lock_free);
    static_assert(std::atomic<double>::is_always_lock_free);
};

} // namespace tone

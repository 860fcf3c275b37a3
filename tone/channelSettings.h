// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the audio thread plays: the frequency, amplitude and running time of
// the left and the right channel. The window sets them at any time; the
// audio thread reads them at every block, without a lock, and a new value
// also wakes it at once (see setChangeListener), so that it can put the
// change over what its device still holds.
//
// Both channels always carry the same setting, and a setting changes both at
// once: left and right of a setting share one atomic word, so no block can
// sound a new value in one channel and the old one in the other.
//
// A new amplitude takes effect at the next block's first sample, unless the
// window asks for it to glide in across that block (see GlideTone).

#include "autoResetEvent.h"

#include <atomic>
#include <cstdint>
#include <mutex>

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
    // The event a new frequency or amplitude sets, or none. The audio
    // thread's owner sets it before the thread plays and clears it before
    // the event goes away.
    void setChangeListener(AutoResetEvent *listener);
    // Whether a new amplitude glides in across one block; off at first.
    void setAmplitudeGlide(bool glide);
    // Only before an audio thread starts (see startServiceThread): while one
    // plays, it alone keeps the running times, and the amplitudes its blocks
    // ended at, which are forgotten here too.
    void resetBothRunningTimes();

    ChannelPair frequencies() const; // Hz
    ChannelPair amplitudes() const;  // peak, sample units

    // Running time in seconds of the channel's next sample; the audio thread
    // reads it and stores it advanced at every block.
    double runningTime(int channel) const;
    void setRunningTime(int channel, double seconds);

    // The amplitude the channel's next block starts from on its way to amp:
    // where its last block ended when gliding, otherwise (and for the first
    // block) amp itself. The audio thread stores each block's amplitude.
    int32_t glideStart(int channel, int32_t amp) const;
    void setPlayedAmplitude(int channel, int32_t amplitude);

private:
    static constexpr int32_t kNothingPlayed = -1;

    void tellListener();

    std::atomic<ChannelPair> ch_freq{};
    std::atomic<ChannelPair> ch_amp{};
    std::atomic<double> ch_time[2]{};
    std::atomic<bool> ch_glide{false};
    std::atomic<int32_t> ch_played[2]{kNothingPlayed, kNothingPlayed};
    // Taken only to tell the listener and to change it, never by a fill.
    std::mutex listenerInUse_;
    AutoResetEvent *listener_ = nullptr;

    static_assert(std::atomic<ChannelPair>::is_always_lock_free);
    static_assert(std::atomic<double>::is_always_lock_free);
};

} // namespace tone

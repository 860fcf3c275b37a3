// SPDX-License-Identifier: GPL-3.0-or-later
#include "channelSettings.h"

namespace tone {

// Relaxed order is enough: each setting is one word that nothing else has to
// be seen together with, and a block takes whatever value is there when it
// starts.

// A value set again, as every move of the microphone does, wakes nobody.

void ChannelSettings::setBothFrequencies(int32_t hertz)
{
    if (ch_freq.exchange({hertz, hertz}, std::memory_order_relaxed)[kLeft] != hertz)
        tellListener();
}

void ChannelSettings::setBothAmplitudes(int32_t amplitude)
{
    if (ch_amp.exchange({amplitude, amplitude}, std::memory_order_relaxed)[kLeft] != amplitude)
        tellListener();
}

void ChannelSettings::setChangeListener(AutoResetEvent *listener)
{
    std::lock_guard lock(listenerInUse_);
    listener_ = listener;
}

void ChannelSettings::tellListener()
{
    std::lock_guard lock(listenerInUse_);
    if (listener_)
        listener_->set();
}

void ChannelSettings::setAmplitudeGlide(bool glide)
{
    ch_glide.store(glide, std::memory_order_relaxed);
}

void ChannelSettings::resetBothRunningTimes()
{
    for (auto &time : ch_time)
        time.store(0.0, std::memory_order_relaxed);
    for (auto &played : ch_played)
        played.store(kNothingPlayed, std::memory_order_relaxed);
}

ChannelPair ChannelSettings::frequencies() const
{
    return ch_freq.load(std::memory_order_relaxed);
}

ChannelPair ChannelSettings::amplitudes() const
{
    return ch_amp.load(std::memory_order_relaxed);
}

double ChannelSettings::runningTime(int channel) const
{
    return ch_time[channel].load(std::memory_order_relaxed);
}

void ChannelSettings::setRunningTime(int channel, double seconds)
{
    ch_time[channel].store(seconds, std::memory_order_relaxed);
}

int32_t ChannelSettings::glideStart(int channel, int32_t amp) const
{
    const int32_t played = ch_played[channel].load(std::memory_order_relaxed);
    return ch_glide.load(std::memory_order_relaxed) && played != kNothingPlayed ? played : amp;
}

void ChannelSettings::setPlayedAmplitude(int channel, int32_t amplitude)
{
    ch_played[channel].store(amplitude, std::memory_order_relaxed);
}

} // namespace tone

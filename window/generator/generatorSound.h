// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generator's sound: the two channels the loudspeakers play and the
// audio thread that plays them, from a switch-on to the next switch-off.
// The window tells it what to play; it knows nothing of the window.

#include "channelSettings.h"
#include "generator/soundOutput.h"
#include "serviceThread.h"

#include <cstdint>
#include <memory>

class GeneratorSound
{
public:
    explicit GeneratorSound(SoundOutput output) : m_output(std::move(output)) {}
    ~GeneratorSound() { stop(); }

    GeneratorSound(const GeneratorSound &) = delete;
    GeneratorSound &operator=(const GeneratorSound &) = delete;

    // Whether an output device exists, as a switch-on first asks.
    tone::DeviceCheck checkDevice() const { return m_output.checkDevice(); }
    // Starts a new audio thread on the channels as they are, after any
    // previous one has ended; false when none can play.
    bool start(tone::DeviceCheck device);
    // Asks the audio thread to end; the next start waits for it.
    void terminate();
    // Stops the tone and waits for the audio thread to end.
    void stop() { m_thread.reset(); }

    void setFrequency(int32_t hz) { m_channels.setBothFrequencies(hz); }
    void setAmplitude(int32_t amplitude) { m_channels.setBothAmplitudes(amplitude); }
    // The physical model glides each change of amplitude in across a block.
    void setGlide(bool glide) { m_channels.setAmplitudeGlide(glide); }

    const tone::ChannelSettings &channels() const { return m_channels; }

private:
    SoundOutput m_output;
    // Declared before the thread, which must end before they go.
    tone::ChannelSettings m_channels;
    std::unique_ptr<tone::TServiceThread> m_thread;
};

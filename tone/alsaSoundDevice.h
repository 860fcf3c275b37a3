// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound device on ALSA's "default" PCM, which on a desktop is the pulse
// plugin in front of PulseAudio or PipeWire's pipewire-pulse.
//
// The device's period is half a block (1024 frames) and its buffer five
// periods (5120 frames, 116 ms). The thread writes a block whenever the
// device has room for a whole one, and sleeps until then, so it wakes a few
// times per block and 3072 to 5120 frames (70 to 116 ms) stay queued: enough
// that a sound server of ordinary priority beside a busy loop on every core
// never runs dry, and little enough that a settings change, read at the next
// fill (within 46 ms), plays after at most 70 ms more, plus the server's own
// latency. Less queued (3072 or 4096 frames) broke the tone on PulseAudio
// under that load.

#include "soundDevice.h"

#include <alsa/asoundlib.h>

namespace tone {

// ALSA's configuration as its files say now, read into a tree of our own.
// The global one is read only once per process, so whether "default" is a
// sound server would be decided for good by whether one answered then; and
// freeing the global one to read it again also unloads the plugins it had
// loaded, with whatever state they still held (leaked, as the sanitizer
// rightly says).
class AlsaConfiguration {
public:
    AlsaConfiguration();
    ~AlsaConfiguration();
    AlsaConfiguration(const AlsaConfiguration &) = delete;
    AlsaConfiguration &operator=(const AlsaConfiguration &) = delete;

    // Null when the files could not be read.
    snd_config_t *tree() const { return tree_; }

private:
    snd_config_t *tree_ = nullptr;
    snd_config_update_t *update_ = nullptr;
};

class AlsaSoundDevice final : public SoundDevice {
public:
    static constexpr snd_pcm_uframes_t kPeriodFrames = 1024;
    static constexpr snd_pcm_uframes_t kBufferFrames = 5 * kPeriodFrames;

    ~AlsaSoundDevice() override;

    bool open() override;
    bool queue(const int16_t *block) override;
    Wait waitPlayed(AutoResetEvent &wake, std::chrono::milliseconds limit) override;
    void reset() override;
    void close() override;

private:
    bool configure();
    // Frames the device can take now, after recovering from an underrun or
    // a suspend; negative when the device has failed.
    snd_pcm_sframes_t room();
    enum class Sleep { DeviceReady, Over, Woken };
    // Sleeps on the device's descriptors and `wake` at once, at most `limit`.
    Sleep pollDevice(AutoResetEvent &wake, std::chrono::milliseconds limit);

    // Read at the first open and kept, so that a reopen after a lost
    // server reaches the same kind of output as before.
    AlsaConfiguration *configuration();
    std::unique_ptr<AlsaConfiguration> configuration_;
    snd_pcm_t *pcm_ = nullptr;
};

// ALSA prints its own errors on stderr; the program learns of failures from
// results instead. Called before any ALSA use; safe to call again.
void silenceAlsaMessages();

} // namespace tone

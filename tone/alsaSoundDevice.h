// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound device on ALSA's "default" PCM, which on a desktop is the pulse
// plugin in front of PulseAudio or PipeWire's pipewire-pulse.
//
// The device's period is half a block (1024 frames) and its buffer four
// periods (4096 frames, 93 ms). The thread writes a block whenever the device
// has room for all of it but a few frames, and sleeps until then, so it wakes
// once or twice per block and about 2200 to 4096 frames (50 to 93 ms) stay
// queued. A settings change, read at the next fill (within 46 ms), then plays
// after at most 50 ms more, plus the server's own latency.
//
// That holds beside a busy loop on every core and a build on every core for
// a sound server at the priority a desktop gives it (through rtkit, which
// PulseAudio and PipeWire recommend); three periods did not. One of ordinary
// priority can run dry under such load: after the first underrun the buffer
// grows to five periods (116 ms) for the rest of the device's life, which held
// under that load too, so a pupil hears at most one break.

#include "soundDevice.h"

#include <alsa/asoundlib.h>

#include <vector>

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
    static constexpr snd_pcm_uframes_t kBufferFrames = 4 * kPeriodFrames;
    static constexpr snd_pcm_uframes_t kSteadyBufferFrames = 5 * kPeriodFrames;

    ~AlsaSoundDevice() override;

    // Whether ALSA's "default" opens for playback now, without blocking.
    static bool defaultOpens();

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
    // Picks up after an underrun or a suspend (error is the negative code);
    // an underrun first grows the buffer. False when the device has failed.
    bool recover(int error);
    // Writes frames, recovering once from an underrun or a suspend.
    snd_pcm_sframes_t write(const int16_t *frames, snd_pcm_uframes_t count);
    snd_pcm_sframes_t tailFrames() const;
    enum class Sleep { DeviceReady, Over, Woken };
    // Sleeps on the device's descriptors and `wake` at once, at most `limit`.
    Sleep pollDevice(AutoResetEvent &wake, std::chrono::milliseconds limit);

    // Read at the first open and kept, so that a reopen after a lost
    // server reaches the same kind of output as before.
    AlsaConfiguration *configuration();
    std::unique_ptr<AlsaConfiguration> configuration_;
    snd_pcm_t *pcm_ = nullptr;
    snd_pcm_uframes_t bufferFrames_ = kBufferFrames;
    // The server's requests grow the room in steps that can leave it a frame
    // short of a block for a whole period. A block that fits but for at most
    // kSlackFrames is written as far as it goes; its last frames wait here
    // and go first at the next write.
    static constexpr snd_pcm_sframes_t kSlackFrames = 128;
    std::vector<int16_t> tail_;
};

// ALSA prints its own errors on stderr; the program learns of failures from
// results instead. Called before any ALSA use; safe to call again.
void silenceAlsaMessages();

} // namespace tone

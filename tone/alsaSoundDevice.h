#pragma once
// The sound device on ALSA's "default" PCM. The period is asked to be one
// block and the buffer two; what the device grants is read back, and however
// large the granted buffer, no more than two blocks are kept in it so that a
// settings change is heard within about two blocks.

#include "soundDevice.h"

#include <alsa/asoundlib.h>

namespace tone {

class AlsaSoundDevice final : public SoundDevice {
public:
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
    bool roomForNextBlock(snd_pcm_sframes_t room) const;
    // How long until the frames beyond one queued block have played.
    std::chrono::milliseconds untilRoom(snd_pcm_sframes_t room) const;

    snd_pcm_t *pcm_ = nullptr;
    snd_pcm_uframes_t buffer_ = 0; // granted, in frames
};

// ALSA prints its own errors on stderr; the program learns of failures from
// results instead. Called before any ALSA use; safe to call again.
void silenceAlsaMessages();

} // namespace tone

#include "alsaSoundDevice.h"

#include "toneSynthesis.h"

#include <algorithm>
#include <mutex>

namespace tone {

namespace {

constexpr const char *kDeviceName = "default";
constexpr int kMaxQueuedBlocks = 2;
// A device reports played frames in steps of its own, so the count may be a
// little short when looked at. The block still queued leaves ample time to
// look again a few milliseconds later instead of spinning.
constexpr std::chrono::milliseconds kShortestRecheck{4};

void ignoreAlsaMessage(const char *, int, const char *, int, const char *, ...) {}

} // namespace

void silenceAlsaMessages()
{
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(ignoreAlsaMessage); });
}

std::unique_ptr<SoundDevice> makeDefaultSoundDevice()
{
    return std::make_unique<AlsaSoundDevice>();
}

bool outputDeviceAvailable()
{
    silenceAlsaMessages();
    // ALSA decides once, when it first reads its configuration, whether
    // "default" is the sound server (only if one answers then). Reading it
    // afresh here lets a server that started, or came back, after the lab
    // be found at the next switch-on. Devices still open keep the old
    // configuration until they close.
    snd_config_update_free_global();
    snd_pcm_t *pcm = nullptr;
    if (snd_pcm_open(&pcm, kDeviceName, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return false;
    snd_pcm_close(pcm);
    return true;
}

AlsaSoundDevice::~AlsaSoundDevice()
{
    close();
}

bool AlsaSoundDevice::open()
{
    silenceAlsaMessages();
    // Non-blocking: a write never waits, and waiting is done in waitPlayed
    // with a time limit.
    if (snd_pcm_open(&pcm_, kDeviceName, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        pcm_ = nullptr;
        return false;
    }
    if (!configure()) {
        close();
        return false;
    }
    return true;
}

bool AlsaSoundDevice::configure()
{
    snd_pcm_hw_params_t *hw = nullptr;
    snd_pcm_hw_params_alloca(&hw);
    snd_pcm_uframes_t period = kFramesPerBlock;
    snd_pcm_uframes_t buffer = kFramesPerBlock * kMaxQueuedBlocks;
    if (snd_pcm_hw_params_any(pcm_, hw) < 0
        || snd_pcm_hw_params_set_access(pcm_, hw, SND_PCM_ACCESS_RW_INTERLEAVED) < 0
        || snd_pcm_hw_params_set_format(pcm_, hw, SND_PCM_FORMAT_S16_LE) < 0
        || snd_pcm_hw_params_set_channels(pcm_, hw, kChannels) < 0
        || snd_pcm_hw_params_set_rate(pcm_, hw, kSampleRate, 0) < 0
        || snd_pcm_hw_params_set_period_size_near(pcm_, hw, &period, nullptr) < 0
        || snd_pcm_hw_params_set_buffer_size_near(pcm_, hw, &buffer) < 0
        || snd_pcm_hw_params(pcm_, hw) < 0
        || snd_pcm_hw_params_get_buffer_size(hw, &buffer_) < 0)
        return false;
    // A block must fit whole, or it could never be queued.
    if (buffer_ < snd_pcm_uframes_t(kFramesPerBlock))
        return false;

    // Playback starts with the first block, as a wave device's does.
    snd_pcm_sw_params_t *sw = nullptr;
    snd_pcm_sw_params_alloca(&sw);
    return snd_pcm_sw_params_current(pcm_, sw) >= 0
        && snd_pcm_sw_params_set_start_threshold(pcm_, sw, kFramesPerBlock) >= 0
        && snd_pcm_sw_params(pcm_, sw) >= 0;
}

snd_pcm_sframes_t AlsaSoundDevice::room()
{
    snd_pcm_sframes_t avail = snd_pcm_avail(pcm_);
    if (avail < 0) {
        // An underrun (the system stalled us) or a suspend: pick up again
        // with the next block, as a Windows wave device would after a gap.
        if (snd_pcm_recover(pcm_, int(avail), 1) < 0)
            return -1;
        avail = snd_pcm_avail(pcm_);
    }
    return avail;
}

bool AlsaSoundDevice::roomForNextBlock(snd_pcm_sframes_t room) const
{
    const auto queued = snd_pcm_sframes_t(buffer_) - room;
    return room >= kFramesPerBlock && queued <= kFramesPerBlock * (kMaxQueuedBlocks - 1);
}

std::chrono::milliseconds AlsaSoundDevice::untilRoom(snd_pcm_sframes_t room) const
{
    const auto queued = snd_pcm_sframes_t(buffer_) - room;
    const auto excess = std::max<snd_pcm_sframes_t>(queued - kFramesPerBlock * (kMaxQueuedBlocks - 1),
                                                    kFramesPerBlock - room);
    return std::max(kShortestRecheck, std::chrono::milliseconds(long(excess) * 1000 / kSampleRate));
}

bool AlsaSoundDevice::queue(const int16_t *block)
{
    snd_pcm_sframes_t written = snd_pcm_writei(pcm_, block, kFramesPerBlock);
    if (written < 0 && snd_pcm_recover(pcm_, int(written), 1) == 0)
        written = snd_pcm_writei(pcm_, block, kFramesPerBlock);
    // waitPlayed made room for the whole block; less means the device failed.
    return written == kFramesPerBlock;
}

SoundDevice::Wait AlsaSoundDevice::waitPlayed(AutoResetEvent &wake, std::chrono::milliseconds limit)
{
    // The device's own poll descriptors are no use here: they report room
    // as soon as the granted buffer has any (the PulseAudio plugin grants
    // three blocks or more), while a third block must wait. So the wait
    // sleeps on the wake event for as long as the extra frames take to play
    // and then looks again.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const snd_pcm_sframes_t frames = room();
        if (frames < 0)
            return Wait::Failed;
        if (roomForNextBlock(frames))
            return Wait::Played;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return Wait::TimedOut;
        if (wake.wait(std::min(left, untilRoom(frames))))
            return Wait::Woken;
    }
}

void AlsaSoundDevice::reset()
{
    if (pcm_)
        snd_pcm_drop(pcm_);
}

void AlsaSoundDevice::close()
{
    if (pcm_)
        snd_pcm_close(pcm_);
    pcm_ = nullptr;
    buffer_ = 0;
}

} // namespace tone

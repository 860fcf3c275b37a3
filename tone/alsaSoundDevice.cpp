// SPDX-License-Identifier: GPL-3.0-or-later
#include "alsaSoundDevice.h"

#include "alsaLibrary.h"
#include "toneSynthesis.h"

#include <algorithm>
#include <alloca.h>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <poll.h>

namespace tone {

namespace {

constexpr const char *kDeviceName = "default";
// A device that never says it is ready is looked at again after this long.
constexpr std::chrono::milliseconds kLongestPoll{50};
// When the device is ready but has room for less than a block, the rest
// is slept for (the device would say "ready" again at once), but never less
// than this.
constexpr std::chrono::milliseconds kShortestSleep{2};

void ignoreAlsaMessage(const char *, int, const char *, int, const char *, ...) {}

// The library's functions; called only where ALSA's files were read, which
// needs the library, as everything the device holds was made by it.
const AlsaLibrary &alsa()
{
    return *alsaLibrary();
}

std::chrono::milliseconds durationOf(snd_pcm_sframes_t frames)
{
    return std::chrono::milliseconds((long(frames) * 1000 + kSampleRate - 1) / kSampleRate);
}

} // namespace

void silenceAlsaMessages()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (alsaLibrary())
            alsa().snd_lib_error_set_handler(ignoreAlsaMessage);
    });
}

AlsaConfiguration::AlsaConfiguration()
{
    // Without libasound there are no files to read, and no device opens.
    if (!alsaLibrary())
        return;
    silenceAlsaMessages();
    if (alsa().snd_config_update_r(&tree_, &update_, nullptr) < 0) {
        tree_ = nullptr;
        update_ = nullptr;
    }
}

AlsaConfiguration::~AlsaConfiguration()
{
    if (tree_)
        alsa().snd_config_delete(tree_);
    if (update_)
        alsa().snd_config_update_free(update_);
}

bool AlsaSoundDevice::defaultOpens()
{
    // Read afresh: a device that appeared after the lab started is found at
    // the next switch-on.
    const AlsaConfiguration configuration;
    snd_pcm_t *pcm = nullptr;
    if (!configuration.tree()
        || alsa().snd_pcm_open_lconf(&pcm, kDeviceName, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK, configuration.tree()) < 0)
        return false;
    alsa().snd_pcm_close(pcm);
    return true;
}

AlsaSoundDevice::~AlsaSoundDevice()
{
    close();
}

AlsaConfiguration *AlsaSoundDevice::configuration()
{
    if (!configuration_)
        configuration_ = std::make_unique<AlsaConfiguration>();
    return configuration_->tree() ? configuration_.get() : nullptr;
}

bool AlsaSoundDevice::open()
{
    // Non-blocking: a write never waits, and waiting is done in waitPlayed
    // with a time limit.
    const AlsaConfiguration *files = configuration();
    if (!files
        || alsa().snd_pcm_open_lconf(&pcm_, kDeviceName, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK, files->tree()) < 0) {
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
    // On the stack, as ALSA's own alloca macros put them, but sized by the
    // loaded library.
    const std::size_t hwSize = alsa().snd_pcm_hw_params_sizeof();
    auto *hw = static_cast<snd_pcm_hw_params_t *>(std::memset(alloca(hwSize), 0, hwSize));
    snd_pcm_uframes_t period = kPeriodFrames;
    snd_pcm_uframes_t buffer = bufferFrames_;
    snd_pcm_uframes_t granted = 0;
    if (alsa().snd_pcm_hw_params_any(pcm_, hw) < 0
        || alsa().snd_pcm_hw_params_set_access(pcm_, hw, SND_PCM_ACCESS_RW_INTERLEAVED) < 0
        || alsa().snd_pcm_hw_params_set_format(pcm_, hw, SND_PCM_FORMAT_S16_LE) < 0
        || alsa().snd_pcm_hw_params_set_channels(pcm_, hw, kChannels) < 0
        || alsa().snd_pcm_hw_params_set_rate(pcm_, hw, kSampleRate, 0) < 0
        || alsa().snd_pcm_hw_params_set_period_size_near(pcm_, hw, &period, nullptr) < 0
        || alsa().snd_pcm_hw_params_set_buffer_size_near(pcm_, hw, &buffer) < 0
        || alsa().snd_pcm_hw_params(pcm_, hw) < 0
        || alsa().snd_pcm_hw_params_get_buffer_size(hw, &granted) < 0)
        return false;
    // A block must fit whole, or it could never be queued.
    if (granted < snd_pcm_uframes_t(kFramesPerBlock))
        return false;

    // Playback starts with the first block, as a wave device's does; the
    // second follows at once.
    const std::size_t swSize = alsa().snd_pcm_sw_params_sizeof();
    auto *sw = static_cast<snd_pcm_sw_params_t *>(std::memset(alloca(swSize), 0, swSize));
    return alsa().snd_pcm_sw_params_current(pcm_, sw) >= 0
        && alsa().snd_pcm_sw_params_set_start_threshold(pcm_, sw, kFramesPerBlock) >= 0
        && alsa().snd_pcm_sw_params(pcm_, sw) >= 0;
}

bool AlsaSoundDevice::recover(int error)
{
    // An underrun (the process or the server was stalled longer than the
    // buffer lasts) or a suspend: pick up again with the next block. The
    // pulse plugin makes a new server stream for that, with the new buffer
    // size if it grew; a lost server fails here.
    if (error == -EPIPE && bufferFrames_ < kSteadyBufferFrames) {
        bufferFrames_ = kSteadyBufferFrames;
        alsa().snd_pcm_drop(pcm_);
        return configure();
    }
    return alsa().snd_pcm_recover(pcm_, error, 1) == 0;
}

snd_pcm_sframes_t AlsaSoundDevice::room()
{
    snd_pcm_sframes_t avail = alsa().snd_pcm_avail(pcm_);
    if (avail < 0) {
        if (!recover(int(avail)))
            return -1;
        avail = alsa().snd_pcm_avail(pcm_);
    }
    return avail;
}

snd_pcm_sframes_t AlsaSoundDevice::tailFrames() const
{
    return snd_pcm_sframes_t(tail_.size() / kChannels);
}

snd_pcm_sframes_t AlsaSoundDevice::write(const int16_t *frames, snd_pcm_uframes_t count)
{
    snd_pcm_sframes_t written = alsa().snd_pcm_writei(pcm_, frames, count);
    if (written < 0 && recover(int(written)))
        written = alsa().snd_pcm_writei(pcm_, frames, count);
    return written;
}

bool AlsaSoundDevice::queue(const int16_t *block)
{
    // waitPlayed made room for the tail and all but at most kSlackFrames of
    // the block; less means the device failed.
    if (!tail_.empty()) {
        if (write(tail_.data(), snd_pcm_uframes_t(tailFrames())) != tailFrames())
            return false;
        tail_.clear();
    }
    const snd_pcm_sframes_t written = write(block, kFramesPerBlock);
    if (written < kFramesPerBlock - kSlackFrames)
        return false;
    tail_.assign(block + written * kChannels, block + kStereoSamplesPerBlock);
    return true;
}

AlsaSoundDevice::Sleep AlsaSoundDevice::pollDevice(AutoResetEvent &wake, std::chrono::milliseconds limit)
{
    // A plugin has one descriptor or a few; the wake event comes last.
    std::array<pollfd, 9> watched{};
    const int filled = alsa().snd_pcm_poll_descriptors(pcm_, watched.data(), unsigned(watched.size() - 1));
    const std::size_t devices = std::size_t(std::max(filled, 0));
    watched[devices] = {wake.descriptor(), POLLIN, 0};
    const int ready = poll(watched.data(), nfds_t(devices + 1), int(limit.count()));
    if (ready < 0 && errno != EINTR)
        return Sleep::Over;
    if (watched[devices].revents & POLLIN) {
        wake.consume();
        return Sleep::Woken;
    }
    return ready > 0 ? Sleep::DeviceReady : Sleep::Over;
}

SoundDevice::Wait AlsaSoundDevice::waitPlayed(AutoResetEvent &wake, std::chrono::milliseconds limit)
{
    // The device's descriptors say when the server has asked for more, which
    // is when its queue dropped by a period. Only a whole block is written,
    // so when the device is ready with room for less, the rest is slept for.
    //
    // Before it looks at the descriptors, the thread sleeps for as long as
    // the device needs to play the room it lacks: they would wake it at
    // every request of the server, several times per block.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool deviceReady = false;
    bool slept = false;
    for (;;) {
        const snd_pcm_sframes_t frames = room();
        if (frames < 0)
            return Wait::Failed;
        const snd_pcm_sframes_t needed = tailFrames() + kFramesPerBlock - kSlackFrames;
        if (frames >= needed)
            return Wait::Played;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return Wait::TimedOut;
        if (!slept) {
            slept = true;
            if (wake.wait(std::min(left, durationOf(needed - frames))))
                return Wait::Woken;
            continue;
        }
        if (deviceReady) {
            deviceReady = false;
            if (wake.wait(std::min(left, std::max(kShortestSleep, durationOf(needed - frames)))))
                return Wait::Woken;
            continue;
        }
        switch (pollDevice(wake, std::min(left, kLongestPoll))) {
        case Sleep::Woken:
            return Wait::Woken;
        case Sleep::DeviceReady:
            deviceReady = true;
            break;
        case Sleep::Over:
            break;
        }
    }
}

void AlsaSoundDevice::reset()
{
    tail_.clear();
    if (pcm_)
        alsa().snd_pcm_drop(pcm_);
}

void AlsaSoundDevice::close()
{
    tail_.clear();
    if (pcm_)
        alsa().snd_pcm_close(pcm_);
    pcm_ = nullptr;
}

} // namespace tone

// SPDX-License-Identifier: GPL-3.0-or-later
// The default output: the sound server when one answers, else ALSA's
// "default", which on a machine without a server is its sound card.

#include "alsaSoundDevice.h"
#include "pulseSoundDevice.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace tone {

namespace {

// Chooses at every open, so that a server that came back after it was lost
// is played on again.
class DefaultSoundDevice final : public SoundDevice {
public:
    bool open() override
    {
        if (server_.open())
            active_ = &server_;
        else if (card_.open())
            active_ = &card_;
        else
            active_ = nullptr;
        return active_ != nullptr;
    }
    bool queue(const int16_t *block) override { return active_ && active_->queue(block); }
    Wait waitPlayed(AutoResetEvent &wake, std::chrono::milliseconds limit) override
    {
        return active_ ? active_->waitPlayed(wake, limit) : Wait::Failed;
    }
    int replaceableFrames() override { return active_ ? active_->replaceableFrames() : 0; }
    bool replaceTail(int frames, const int16_t *block) override
    {
        return active_ && active_->replaceTail(frames, block);
    }
    void reset() override
    {
        if (active_)
            active_->reset();
    }
    void close() override
    {
        if (active_)
            active_->close();
        active_ = nullptr;
    }

private:
    PulseSoundDevice server_;
    AlsaSoundDevice card_;
    SoundDevice *active_ = nullptr;
};

// A check still waiting for a sound server that stopped answering.
std::atomic<bool> checkInFlight{false};

} // namespace

std::unique_ptr<SoundDevice> makeDefaultSoundDevice()
{
    return std::make_unique<DefaultSoundDevice>();
}

bool outputDeviceAvailable(std::chrono::milliseconds limit)
{
    return checkOutputDevice(limit) == DeviceCheck::Available;
}

DeviceCheck checkOutputDevice(std::chrono::milliseconds limit)
{
    // A sound server that hangs (rather than dies) holds the open forever,
    // so the check runs on a thread of its own and a late answer counts as
    // no device. While such a check still hangs, the next one answers at
    // once the same way instead of piling up another waiting thread.
    if (checkInFlight.exchange(true))
        return DeviceCheck::Missing;
    struct Answer {
        std::mutex mutex;
        std::condition_variable given;
        std::optional<bool> available;
    };
    auto answer = std::make_shared<Answer>();
    try {
        std::thread([answer] {
            // Looked for afresh: a server that started, or came back, after
            // the lab is found at the next switch-on.
            const bool available = PulseSoundDevice::serverAnswers(PulseSoundDevice::kConnectLimit)
                || AlsaSoundDevice::defaultOpens();
            checkInFlight = false;
            std::lock_guard lock(answer->mutex);
            answer->available = available;
            answer->given.notify_all();
        }).detach();
    } catch (const std::system_error &) {
        // The next check may find a thread again.
        checkInFlight = false;
        return DeviceCheck::NoThread;
    }

    std::unique_lock lock(answer->mutex);
    answer->given.wait_for(lock, limit, [&] { return answer->available.has_value(); });
    return answer->available.value_or(false) ? DeviceCheck::Available : DeviceCheck::Missing;
}

} // namespace tone

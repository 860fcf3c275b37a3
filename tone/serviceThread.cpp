#include "serviceThread.h"

#include "sampleMemory.h"
#include "toneSynthesis.h"

#include <labState.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tone {

namespace {

// A device that stops answering must not hold the thread: it waits this
// long at a time and looks at the stop request in between.
constexpr std::chrono::milliseconds kWaitSlice{250};
// How often a lost device is tried again while the generator is on.
constexpr std::chrono::milliseconds kReopenInterval{1000};

struct ChannelSetting {
    int32_t freq;
    int32_t amp;
};

ChannelSetting settingOf(int channel)
{
    return {lab::ch_freq[channel].load(std::memory_order_relaxed),
            lab::ch_amp[channel].load(std::memory_order_relaxed)};
}

void fillChannel(int channel, ChannelSetting setting, int16_t *block)
{
    double time = lab::ch_time[channel].load(std::memory_order_relaxed);
    GenTone(block, setting.freq, setting.amp, kStereoSamplesPerBlock, time);
    lab::ch_time[channel].store(time, std::memory_order_relaxed);
}

void fillStereoBuffer(SampleMemory &memory, int index)
{
    // Both channels' settings are read before either block is computed: a
    // change the window makes meanwhile then reaches both channels at the
    // same block, where reading the right one after computing the left
    // would let it sound in one channel a block before the other.
    const ChannelSetting left = settingOf(lab::kLeft);
    const ChannelSetting right = settingOf(lab::kRight);
    fillChannel(lab::kLeft, left, memory.leftChannel());
    fillChannel(lab::kRight, right, memory.rightChannel());
    MixStereo(memory.stereoBuffer(index), memory.leftChannel(), memory.rightChannel(),
              kStereoSamplesPerBlock);
}

enum class Room { Made, Stop, DeviceLost };

// Waits until the device has room for the next block, for a stop request,
// or for the device to fail.
Room waitForRoom(SoundDevice &device, AutoResetEvent &wake, const std::stop_token &stop)
{
    for (;;) {
        switch (device.waitPlayed(wake, kWaitSlice)) {
        case SoundDevice::Wait::Played:
            // A block filled now would never play; and a thread that was
            // left to finish by itself must not touch the running times.
            return stop.stop_requested() ? Room::Stop : Room::Made;
        case SoundDevice::Wait::Failed:
            return Room::DeviceLost;
        case SoundDevice::Wait::Woken:
        case SoundDevice::Wait::TimedOut:
            if (stop.stop_requested())
                return Room::Stop;
            break;
        }
    }
}

// The sound server went away (restarted, or the headset it played on was
// unplugged) while the generator is on: the device is closed and opened
// again about once a second until it opens or the thread is asked to stop.
// The pupil sees nothing of it; the tone comes back by itself.
bool reopenOnceBack(SoundDevice &device, AutoResetEvent &wake, const std::stop_token &stop)
{
    device.reset();
    device.close();
    for (;;) {
        wake.wait(kReopenInterval);
        if (stop.stop_requested())
            return false;
        if (device.open())
            return true;
    }
}

void playUntilStopped(SoundDevice &device, SampleMemory &memory, AutoResetEvent &wake,
                      const std::stop_token &stop)
{
    // Freed while the device was still opening: a thread left to finish by
    // itself must not touch the running times any more.
    if (stop.stop_requested())
        return;
    fillStereoBuffer(memory, 0);
    int index = 0;
    while (!stop.stop_requested()) {
        if (!device.queue(memory.stereoBuffer(index))) {
            if (!reopenOnceBack(device, wake, stop))
                return;
            continue; // the block that did not go out goes out now
        }
        const Room room = waitForRoom(device, wake, stop);
        if (room == Room::Stop || (room == Room::DeviceLost && !reopenOnceBack(device, wake, stop)))
            return;
        index = 1 - index;
        fillStereoBuffer(memory, index);
    }
}

// Opens the device, plays, and releases what it took in reverse order: the
// device is reset (dropping what is queued), the memory freed, the device
// closed. A device that does not open at all leaves nothing to release.
void openAndPlay(SoundDevice *device, AutoResetEvent &wake, const std::stop_token &stop)
{
    if (!device || !wake.isValid() || !device->open())
        return;
    {
        SampleMemory memory;
        if (memory.isValid())
            playUntilStopped(*device, memory, wake, stop);
        device->reset();
    }
    device->close();
}

} // namespace

struct TServiceThread::Shared {
    explicit Shared(SoundDeviceFactory factory)
        : makeDevice(std::move(factory))
    {
    }

    SoundDeviceFactory makeDevice;
    mutable std::mutex mutex;
    std::condition_variable endedChanged;
    bool ended = false;
};

TServiceThread::TServiceThread(SoundDeviceFactory makeDevice)
    : shared_(std::make_shared<Shared>(std::move(makeDevice)))
    , thread_([shared = shared_](std::stop_token stop) { Execute(stop, *shared); })
{
}

TServiceThread::~TServiceThread()
{
    thread_.request_stop();
    std::unique_lock lock(shared_->mutex);
    if (!shared_->endedChanged.wait_for(lock, kReleaseLimit, [this] { return shared_->ended; }))
        thread_.detach();
    // Otherwise the jthread joins the thread, which has as good as returned.
}

void TServiceThread::Terminate()
{
    thread_.request_stop();
}

bool TServiceThread::ended() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->ended;
}

void TServiceThread::Execute(const std::stop_token &stop, Shared &shared)
{
    {
        AutoResetEvent wake;
        // A stop request wakes a wait on the device at once.
        std::stop_callback wakeOnStop(stop, [&wake] { wake.set(); });
        openAndPlay(shared.makeDevice().get(), wake, stop);
    }
    {
        std::lock_guard lock(shared.mutex);
        shared.ended = true;
    }
    shared.endedChanged.notify_all();
}

void startServiceThread(std::unique_ptr<TServiceThread> &slot, SoundDeviceFactory makeDevice)
{
    slot.reset(); // raises the stop request of a thread still playing and waits for it
    lab::resetBothRunningTimes();
    slot = std::make_unique<TServiceThread>(std::move(makeDevice));
}

} // namespace tone

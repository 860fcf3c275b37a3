// SPDX-License-Identifier: GPL-3.0-or-later
#include "serviceThread.h"

#include "audioPriority.h"
#include "sampleMemory.h"
#include "toneSynthesis.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>

namespace tone {

namespace {

// A device that stops answering must not hold the thread: it waits this
// long at a time and looks at the stop request in between.
constexpr std::chrono::milliseconds kWaitSlice{250};
// How often a lost device is tried again while the generator is on.
constexpr std::chrono::milliseconds kReopenInterval{1000};

// The window's channel settings as the thread reaches them. The window may
// let go of a thread that a silent sound server holds (see ~TServiceThread)
// and then destroy the settings; the lock makes sure that by the time it
// lets go no fill is under way, and that none starts afterwards. Nobody
// else takes it, so a fill never waits for it.
struct ChannelAccess {
    ChannelSettings &settings;
    std::mutex &inUse;
};

void fillChannel(ChannelSettings &settings, int channel, int32_t freq, int32_t amp, int16_t *block)
{
    double time = settings.runningTime(channel);
    GlideTone(block, freq, settings.glideStart(channel, amp), amp, kStereoSamplesPerBlock, time);
    settings.setRunningTime(channel, time);
    settings.setPlayedAmplitude(channel, amp);
}

// Fills stereo buffer `index` from the settings, unless the thread was asked
// to stop: a block filled then would never play. False when asked to stop.
bool fillStereoBuffer(ChannelAccess channels, SampleMemory &memory, int index, const std::stop_token &stop)
{
    std::lock_guard lock(channels.inUse);
    if (stop.stop_requested())
        return false;
    // One load per setting gives both channels the same block's values.
    const ChannelPair freq = channels.settings.frequencies();
    const ChannelPair amp = channels.settings.amplitudes();
    fillChannel(channels.settings, kLeft, freq.left, amp.left, memory.leftChannel());
    fillChannel(channels.settings, kRight, freq.right, amp.right, memory.rightChannel());
    MixStereo(memory.stereoBuffer(index), memory.leftChannel(), memory.rightChannel(),
              kStereoSamplesPerBlock);
    return true;
}

enum class Room { Made, Stop, DeviceLost };

// Waits until the device has room for the next block, for a stop request,
// or for the device to fail.
Room waitForRoom(SoundDevice &device, AutoResetEvent &wake, const std::stop_token &stop)
{
    for (;;) {
        switch (device.waitPlayed(wake, kWaitSlice)) {
        case SoundDevice::Wait::Played:
            // A block filled now would never play.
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

void playUntilStopped(ChannelAccess channels, SoundDevice &device, SampleMemory &memory,
                      AutoResetEvent &wake, const std::stop_token &stop)
{
    if (!fillStereoBuffer(channels, memory, 0, stop))
        return; // freed while the device was still opening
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
        if (!fillStereoBuffer(channels, memory, index, stop))
            return;
    }
}

// Opens the device, plays, and releases what it took in reverse order: the
// device is reset (dropping what is queued), the memory freed, the device
// closed. A device that does not open at all leaves nothing to release.
void openAndPlay(ChannelAccess channels, SoundDevice *device, AutoResetEvent &wake,
                 const std::stop_token &stop)
{
    if (!device || !wake.isValid() || !device->open())
        return;
    {
        SampleMemory memory;
        if (memory.isValid())
            playUntilStopped(channels, *device, memory, wake, stop);
        device->reset();
    }
    device->close();
}

} // namespace

struct TServiceThread::Shared {
    Shared(ChannelSettings &settings, SoundDeviceFactory factory)
        : channels(settings)
        , makeDevice(std::move(factory))
    {
    }

    ChannelSettings &channels;
    std::mutex channelsInUse; // held by each fill, see ChannelAccess
    SoundDeviceFactory makeDevice;
    mutable std::mutex mutex;
    std::condition_variable endedChanged;
    bool ended = false;
};

TServiceThread::TServiceThread(ChannelSettings &channels, SoundDeviceFactory makeDevice)
    : shared_(std::make_shared<Shared>(channels, std::move(makeDevice)))
    , thread_([shared = shared_](std::stop_token stop) { Execute(stop, *shared); })
{
}

TServiceThread::~TServiceThread()
{
    thread_.request_stop();
    std::unique_lock lock(shared_->mutex);
    if (!shared_->endedChanged.wait_for(lock, kReleaseLimit, [this] { return shared_->ended; })) {
        // A fill under way ends first; any later one sees the stop request.
        std::lock_guard noMoreFills(shared_->channelsInUse);
        thread_.detach();
    }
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
        // Before the device is made: the sound library's thread inherits it.
        raiseAudioThreadPriority();
        openAndPlay({shared.channels, shared.channelsInUse}, shared.makeDevice().get(), wake, stop);
    }
    {
        std::lock_guard lock(shared.mutex);
        shared.ended = true;
    }
    shared.endedChanged.notify_all();
}

bool startServiceThread(std::unique_ptr<TServiceThread> &slot, ChannelSettings &channels,
                        SoundDeviceFactory makeDevice)
{
    slot.reset(); // raises the stop request of a thread still playing and waits for it
    channels.resetBothRunningTimes();
    try {
        slot = std::make_unique<TServiceThread>(channels, std::move(makeDevice));
    } catch (const std::system_error &) {
        return false; // out of threads or memory for one
    }
    return true;
}

} // namespace tone

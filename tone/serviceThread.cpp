// SPDX-License-Identifier: GPL-3.0-or-later
#include "serviceThread.h"

#include "audioPriority.h"
#include "queuedTone.h"
#include "sampleMemory.h"
#include "toneSynthesis.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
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

ChannelStart fillChannel(ChannelSettings &settings, int channel, int32_t freq, int32_t amp, int16_t *block)
{
    ChannelStart start{settings.runningTime(channel), settings.glideStart(channel, amp), amp};
    double time = start.time;
    GlideTone(block, freq, start.fromAmp, amp, kStereoSamplesPerBlock, time);
    settings.setRunningTime(channel, time);
    settings.setPlayedAmplitude(channel, amp);
    return start;
}

// Fills `out` from the settings, unless the thread was asked to stop: a
// block filled then would never play. A block that goes over the queue's
// tail starts from where the tone stands there (`from`). Returns what it was
// filled from, or nothing when asked to stop.
std::optional<QueuedBlock> fillStereoBuffer(ChannelAccess channels, SampleMemory &memory, int16_t *out,
                                            const std::stop_token &stop, const TonePlace *from = nullptr)
{
    std::lock_guard lock(channels.inUse);
    if (stop.stop_requested())
        return std::nullopt;
    if (from) {
        for (int channel : {kLeft, kRight}) {
            channels.settings.setRunningTime(channel, from->time[std::size_t(channel)]);
            channels.settings.setPlayedAmplitude(channel, from->amp[std::size_t(channel)]);
        }
    }
    // One load per setting gives both channels the same block's values.
    QueuedBlock filled{channels.settings.frequencies(), {}, kFramesPerBlock};
    const ChannelPair amp = channels.settings.amplitudes();
    filled.channels[kLeft] = fillChannel(channels.settings, kLeft, filled.freq.left, amp.left, memory.leftChannel());
    filled.channels[kRight] =
        fillChannel(channels.settings, kRight, filled.freq.right, amp.right, memory.rightChannel());
    MixStereo(out, memory.leftChannel(), memory.rightChannel(), kStereoSamplesPerBlock);
    return filled;
}

// Whether the settings differ from what the queue's last block sounds.
bool settingsChanged(ChannelAccess channels, const QueuedTone &queued, const std::stop_token &stop)
{
    std::lock_guard lock(channels.inUse);
    return !stop.stop_requested()
        && !queued.endsAt(channels.settings.frequencies(), channels.settings.amplitudes());
}

// What a play on the device works with.
struct Playing {
    ChannelAccess channels;
    SoundDevice &device;
    SampleMemory &memory;
    AutoResetEvent &wake;
    const std::stop_token &stop;
    QueuedTone queued = {};
};

// A new setting woke the thread: unless the queue's last block already
// sounds it, a block filled with it (in `spare`) goes over as much of the
// queue's tail as the device still lets go of, starting where the tone
// stands there. So a change is heard within milliseconds, not after the
// whole queue. False when the device failed.
bool replaceTailIfChanged(Playing &playing, int16_t *spare)
{
    if (!settingsChanged(playing.channels, playing.queued, playing.stop))
        return true;
    const int back = std::min(playing.device.replaceableFrames(), playing.queued.frames() - 1);
    if (back <= 0)
        return true; // the next block brings it
    const TonePlace place = playing.queued.cutBack(back);
    const std::optional<QueuedBlock> filled =
        fillStereoBuffer(playing.channels, playing.memory, spare, playing.stop, &place);
    if (!filled)
        return true; // asked to stop: nothing more plays
    if (!playing.device.replaceTail(back, spare))
        return false;
    playing.queued.add(*filled);
    return true;
}

enum class Room { Made, Stop, DeviceLost };

// Waits until the device has room for the next block, for a stop request,
// or for the device to fail. A new setting meanwhile goes over the queue's
// tail, filled in `spare`.
Room waitForRoom(Playing &playing, int16_t *spare)
{
    for (;;) {
        switch (playing.device.waitPlayed(playing.wake, kWaitSlice)) {
        case SoundDevice::Wait::Played:
            // A block filled now would never play.
            return playing.stop.stop_requested() ? Room::Stop : Room::Made;
        case SoundDevice::Wait::Failed:
            return Room::DeviceLost;
        case SoundDevice::Wait::Woken:
            if (playing.stop.stop_requested())
                return Room::Stop;
            if (!replaceTailIfChanged(playing, spare))
                return Room::DeviceLost;
            break;
        case SoundDevice::Wait::TimedOut:
            if (playing.stop.stop_requested())
                return Room::Stop;
            break;
        }
    }
}

// The sound server went away (restarted, or the headset it played on was
// unplugged) while the generator is on: the device is closed and opened
// again about once a second until it opens or the thread is asked to stop.
// The pupil sees nothing of it; the tone comes back by itself. What the old
// queue held is gone with it.
bool reopenOnceBack(Playing &playing)
{
    playing.device.reset();
    playing.device.close();
    playing.queued.clear();
    for (;;) {
        // A new setting meanwhile sets the event too, and waits its turn.
        const auto next = std::chrono::steady_clock::now() + kReopenInterval;
        for (auto now = std::chrono::steady_clock::now(); now < next; now = std::chrono::steady_clock::now()) {
            playing.wake.wait(std::chrono::ceil<std::chrono::milliseconds>(next - now));
            if (playing.stop.stop_requested())
                return false;
        }
        if (playing.device.open())
            return true;
    }
}

void playUntilStopped(Playing &playing)
{
    int index = 0;
    std::optional<QueuedBlock> filled =
        fillStereoBuffer(playing.channels, playing.memory, playing.memory.stereoBuffer(index), playing.stop);
    if (!filled)
        return; // freed while the device was still opening
    while (!playing.stop.stop_requested()) {
        if (!playing.device.queue(playing.memory.stereoBuffer(index))) {
            if (!reopenOnceBack(playing))
                return;
            continue; // the block that did not go out goes out now
        }
        playing.queued.add(*filled);
        const Room room = waitForRoom(playing, playing.memory.stereoBuffer(1 - index));
        if (room == Room::Stop || (room == Room::DeviceLost && !reopenOnceBack(playing)))
            return;
        index = 1 - index;
        filled = fillStereoBuffer(playing.channels, playing.memory, playing.memory.stereoBuffer(index), playing.stop);
        if (!filled)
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
        if (memory.isValid()) {
            Playing playing{channels, *device, memory, wake, stop};
            playUntilStopped(playing);
        }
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
    // Set by a stop request and by a new setting; it outlives the thread
    // and this object's owner, whichever is later.
    AutoResetEvent wake;
    SoundDeviceFactory makeDevice;
    mutable std::mutex mutex;
    std::condition_variable endedChanged;
    bool ended = false;
};

TServiceThread::TServiceThread(ChannelSettings &channels, SoundDeviceFactory makeDevice)
    : shared_(std::make_shared<Shared>(channels, std::move(makeDevice)))
    , thread_([shared = shared_](std::stop_token stop) { Execute(stop, *shared); })
{
    channels.setChangeListener(&shared_->wake);
}

TServiceThread::~TServiceThread()
{
    shared_->channels.setChangeListener(nullptr);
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
        // A stop request wakes a wait on the device at once.
        std::stop_callback wakeOnStop(stop, [&shared] { shared.wake.set(); });
        // Before the device is made: a thread of ALSA's plugins inherits it.
        raiseAudioThreadPriority();
        openAndPlay({shared.channels, shared.channelsInUse}, shared.makeDevice().get(), shared.wake, stop);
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

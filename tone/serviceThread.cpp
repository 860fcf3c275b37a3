#include "serviceThread.h"

#include "sampleMemory.h"
#include "toneSynthesis.h"

#include <labState.h>

#include <chrono>

namespace tone {

namespace {

// A device that stops answering must not hold the thread: it waits this
// long at a time and looks at the stop request in between.
constexpr std::chrono::milliseconds kWaitSlice{250};

void fillChannel(int channel, int16_t *block)
{
    double time = lab::ch_time[channel].load(std::memory_order_relaxed);
    GenTone(block, lab::ch_freq[channel].load(std::memory_order_relaxed),
            lab::ch_amp[channel].load(std::memory_order_relaxed), kStereoSamplesPerBlock, time);
    lab::ch_time[channel].store(time, std::memory_order_relaxed);
}

void fillStereoBuffer(SampleMemory &memory, int index)
{
    fillChannel(lab::kLeft, memory.leftChannel());
    fillChannel(lab::kRight, memory.rightChannel());
    MixStereo(memory.stereoBuffer(index), memory.leftChannel(), memory.rightChannel(),
              kStereoSamplesPerBlock);
}

// Waits until the device has room for the next block. False when the thread
// should end instead: on a stop request or a device failure.
bool waitForRoom(SoundDevice &device, AutoResetEvent &wake, const std::stop_token &stop)
{
    for (;;) {
        switch (device.waitPlayed(wake, kWaitSlice)) {
        case SoundDevice::Wait::Played:
            return true;
        case SoundDevice::Wait::Failed:
            return false;
        case SoundDevice::Wait::Woken:
        case SoundDevice::Wait::TimedOut:
            if (stop.stop_requested())
                return false;
            break;
        }
    }
}

void playUntilStopped(SoundDevice &device, SampleMemory &memory, AutoResetEvent &wake,
                      const std::stop_token &stop)
{
    fillStereoBuffer(memory, 0);
    int index = 0;
    while (!stop.stop_requested()) {
        if (!device.queue(memory.stereoBuffer(index)) || !waitForRoom(device, wake, stop))
            return;
        index = 1 - index;
        fillStereoBuffer(memory, index);
    }
}

// Opens the device, plays, and releases what it took in reverse order: the
// device is reset (dropping what is queued), the memory freed, the device
// closed. A device that does not open leaves nothing to release.
void openAndPlay(SoundDevice *device, AutoResetEvent &wake, const std::stop_token &stop)
{
    if (!device || !device->open())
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

TServiceThread::TServiceThread(SoundDeviceFactory makeDevice)
    : makeDevice_(std::move(makeDevice))
    , thread_([this](std::stop_token stop) { Execute(std::move(stop)); })
{
}

TServiceThread::~TServiceThread() = default; // the jthread raises the request and joins

void TServiceThread::Terminate()
{
    thread_.request_stop();
}

void TServiceThread::Execute(std::stop_token stop)
{
    {
        AutoResetEvent wake;
        // A stop request wakes a wait on the device at once.
        std::stop_callback wakeOnStop(stop, [&wake] { wake.set(); });
        openAndPlay(makeDevice_().get(), wake, stop);
    }
    ended_.store(true, std::memory_order_release);
}

void startServiceThread(std::unique_ptr<TServiceThread> &slot, SoundDeviceFactory makeDevice)
{
    slot.reset(); // raises the stop request of a thread still playing and waits for it
    lab::resetBothRunningTimes();
    slot = std::make_unique<TServiceThread>(std::move(makeDevice));
}

} // namespace tone

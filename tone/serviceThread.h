#pragma once
// The audio output thread: plays the generator's tone from the channel
// settings (lab::ch_freq, lab::ch_amp, lab::ch_time) until it is asked to
// stop, or until its device fails. It owns its device, sample memory and
// event for its whole life and releases them before it ends.

#include "soundDevice.h"

#include <atomic>
#include <memory>
#include <stop_token>
#include <thread>

namespace tone {

class TServiceThread {
public:
    // Starts running at once. The device is made by `makeDevice` on the new
    // thread, so every device call happens there.
    explicit TServiceThread(SoundDeviceFactory makeDevice = makeDefaultSoundDevice);
    // Raises the stop request and waits for the thread to end.
    ~TServiceThread();
    TServiceThread(const TServiceThread &) = delete;
    TServiceThread &operator=(const TServiceThread &) = delete;

    // Raises the stop request and returns at once; the thread ends within
    // about one block.
    void Terminate();
    // Whether the thread has released everything and ended, by request or
    // because its device failed or never opened.
    bool ended() const { return ended_.load(std::memory_order_acquire); }

private:
    void Execute(std::stop_token stop);

    SoundDeviceFactory makeDevice_;
    std::atomic<bool> ended_{false};
    std::jthread thread_; // last: starts once the members above exist
};

// Switch-on: makes sure the previous thread in `slot` has ended (asking it to
// stop if it still plays and waiting for it), then resets both running times
// and starts a new thread in `slot`. So no two threads ever advance
// lab::ch_time together, however quickly the generator goes off and on.
void startServiceThread(std::unique_ptr<TServiceThread> &slot,
                        SoundDeviceFactory makeDevice = makeDefaultSoundDevice);

} // namespace tone

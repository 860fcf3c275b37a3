// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The audio output thread: plays the generator's tone from the channel
// settings it is given (ch_freq, ch_amp, ch_time) until it is asked to
// stop. It ends by itself only when its device does not open at all; a
// device that fails while playing is opened again about once a second. It
// owns its device, sample memory and event for its whole life and releases
// them before it ends.

#include "channelSettings.h"
#include "soundDevice.h"

#include <chrono>
#include <memory>
#include <stop_token>
#include <thread>

namespace tone {

class TServiceThread {
public:
    // Starts running at once. The device is made by `makeDevice` on the new
    // thread, so every device call happens there. `channels` must outlive
    // this object; the thread does not touch them once it is destroyed.
    explicit TServiceThread(ChannelSettings &channels, SoundDeviceFactory makeDevice = makeDefaultSoundDevice);
    // Raises the stop request and waits for the thread to end, normally a few
    // milliseconds. A sound server that has stopped answering can hold the
    // device's release for as long as it stays silent; after kReleaseLimit
    // the thread, which plays no more by then, is left to finish by itself
    // so that the program can still close. It no longer reads or writes the
    // channel settings then.
    ~TServiceThread();
    TServiceThread(const TServiceThread &) = delete;
    TServiceThread &operator=(const TServiceThread &) = delete;

    static constexpr std::chrono::milliseconds kReleaseLimit{1000};

    // Raises the stop request and returns at once; the thread ends within
    // about one block.
    void Terminate();
    // Whether the thread has released everything and ended, by request or
    // because its device failed or never opened.
    bool ended() const;

private:
    // What the thread works with; it lives as long as the thread or this
    // object, whichever is longer.
    struct Shared;
    static void Execute(const std::stop_token &stop, Shared &shared);

    std::shared_ptr<Shared> shared_;
    std::jthread thread_;
};

// Switch-on: asks the previous thread in `slot`, if any, to stop and frees
// it, which waits for its end (see ~TServiceThread), then resets both running
// times and starts a new thread in `slot`. So no two threads ever advance
// ch_time together, however quickly the generator goes off and on. False,
// with `slot` empty, when the system can make no thread.
bool startServiceThread(std::unique_ptr<TServiceThread> &slot, ChannelSettings &channels,
                        SoundDeviceFactory makeDevice = makeDefaultSoundDevice);

} // namespace tone

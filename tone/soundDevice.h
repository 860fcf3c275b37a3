// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the audio thread needs of a sound output: the system's default output
// at 44100 Hz, 16-bit signed little-endian, two channels interleaved, fed one
// stereo block of 2048 frames at a time, as many queued as its buffer holds.
// Every call on a device is made from the audio thread that owns it.

#include "autoResetEvent.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace tone {

class SoundDevice {
public:
    enum class Wait {
        Played,   // a queued block has played: there is room for the next
        Woken,    // the wake event was set
        TimedOut, // the limit passed first
        Failed,   // the device stopped working
    };

    virtual ~SoundDevice() = default;

    // Opens the default output; false when there is none or it refuses the
    // format. After close() it may be opened again.
    virtual bool open() = 0;
    // Queues one stereo block of kStereoSamplesPerBlock samples; false on a device error.
    virtual bool queue(const int16_t *block) = 0;
    // Returns as soon as the device has room for another whole block, when
    // `wake` is set, or after `limit`.
    virtual Wait waitPlayed(AutoResetEvent &wake, std::chrono::milliseconds limit) = 0;
    // Frames at the end of the queue that are still far enough from being
    // played to be written over; 0 for a device that cannot do so.
    virtual int replaceableFrames() { return 0; }
    // Puts `block` in place of the last `frames` queued frames, at most
    // replaceableFrames(); what followed them is dropped. False on a device
    // error.
    virtual bool replaceTail(int /*frames*/, const int16_t * /*block*/) { return false; }
    // Stops playback at once and drops whatever is still queued.
    virtual void reset() = 0;
    virtual void close() = 0;
};

// Makes the device an audio thread plays on. It is called on that thread.
using SoundDeviceFactory = std::function<std::unique_ptr<SoundDevice>()>;

// The system's default output: the desktop's sound server, PulseAudio or
// PipeWire, when one answers, and otherwise ALSA's "default".
std::unique_ptr<SoundDevice> makeDefaultSoundDevice();

// The check at switch-on: whether the default output can be opened for
// playback. Opens it without blocking and closes it again; a sound server
// that does not answer within the limit counts as no device. NoThread: the
// system could make no thread to check with, nor then one to play on.
enum class DeviceCheck { Available, Missing, NoThread };
DeviceCheck checkOutputDevice(std::chrono::milliseconds limit = std::chrono::seconds(1));
bool outputDeviceAvailable(std::chrono::milliseconds limit = std::chrono::seconds(1));

} // namespace tone

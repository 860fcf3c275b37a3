// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound device on the desktop's sound server itself, PulseAudio or
// PipeWire's pipewire-pulse, through libpulse run by the audio thread alone.
//
// Through ALSA's pulse plugin the same stream took a second thread, the
// plugin's, which woke at every request of the server, every write and every
// timing reply: some 90 wake-ups a second between the two threads. Here the
// thread's own wait is the main loop, and the server asks for more once per
// block, so the process wakes about 22 times a second.
//
// The server keeps what is queued until it plays it and lets a client write
// over the part it has not read yet. So a new setting does not wait behind
// the queue: the audio thread puts a new block over the queue's tail (see
// replaceTail), and the change plays within a few milliseconds of the
// server's read position.
//
// Since a change no longer waits behind the queue, the queue can be long,
// which keeps a busy machine from running it dry: the server asks for three
// blocks at a time, when about 3.5 blocks (160 ms) are still queued, and the
// thread wakes about 7 times a second. The server's output is asked for a
// latency of 23 ms, which a change must also wait for.

#include "soundDevice.h"
#include "toneSynthesis.h"

#include <chrono>
#include <cstdint>
#include <vector>

struct pa_mainloop;
struct pa_context;
struct pa_stream;
struct pa_operation;
struct pollfd;

namespace tone {

class PulseSoundDevice final : public SoundDevice {
public:
    static constexpr int kRequestFrames = 3 * kFramesPerBlock;
    static constexpr int kOutputLatencyFrames = 1024;
    static constexpr int kQueueFrames = 2 * kRequestFrames + kOutputLatencyFrames;
    // What the server is about to read, and the time the new block's way to
    // it takes, is left as it is.
    static constexpr int kUntouchedFrames = 1024; // 23 ms
    // How long the server may take to accept the connection and the stream.
    static constexpr std::chrono::milliseconds kConnectLimit{1000};

    PulseSoundDevice() = default;
    ~PulseSoundDevice() override;
    PulseSoundDevice(const PulseSoundDevice &) = delete;
    PulseSoundDevice &operator=(const PulseSoundDevice &) = delete;

    bool open() override;
    bool queue(const int16_t *block) override;
    Wait waitPlayed(AutoResetEvent &wake, std::chrono::milliseconds limit) override;
    int replaceableFrames() override;
    bool replaceTail(int frames, const int16_t *block) override;
    void reset() override;
    void close() override;

    // Whether a sound server accepts a connection within `limit`.
    static bool serverAnswers(std::chrono::milliseconds limit);

private:
    bool connect(std::chrono::milliseconds limit);
    bool connectStream();
    bool working() const;
    // Runs the main loop until `done` holds, the device fails or `limit`
    // passes; true when `done` held.
    template<typename Done>
    bool runUntil(Done done, std::chrono::microseconds limit);
    // One turn of the main loop, sleeping at most `limit` for the server or
    // the wake event; false when the loop failed.
    bool turn(std::chrono::microseconds limit);
    // Runs the main loop until the server answered `operation`, which sets
    // `done`, at most 50 ms; true when it answered.
    bool awaitReply(pa_operation *operation, const bool &done);
    int room() const;
    static int pollWithWake(pollfd *descriptors, unsigned long count, int timeout, void *self);

    pa_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    pa_stream *stream_ = nullptr;
    // The stream's write position in frames since it was made.
    int64_t written_ = 0;
    // The wake event a wait watches beside the server, and whether it fired.
    int wakeDescriptor_ = -1;
    bool woken_ = false;
    std::vector<pollfd> watched_;
};

} // namespace tone

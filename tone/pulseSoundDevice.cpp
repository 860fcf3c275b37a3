// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulseSoundDevice.h"

#include "pulseLibrary.h"
#include "toneSynthesis.h"

#include <algorithm>
#include <poll.h>

namespace tone {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrameBytes = kChannels * int(sizeof(int16_t));
// The server's requests come in steps that can leave the room a few frames
// short of a block; a block is written then all the same, since the server
// takes a little more than it asked for.
constexpr int kSlackFrames = 128;
// Flushing and the read position's look-up wait no longer than this.
constexpr std::chrono::milliseconds kReplyLimit{50};

uint32_t bytesOf(int frames)
{
    return uint32_t(frames * kFrameBytes);
}

pa_buffer_attr queueOf()
{
    // The server asks for more once three blocks have played; it starts the
    // stream with the first block, as a wave device does. What the queue
    // holds beyond twice a request is the latency the server's output is
    // asked for.
    return {
        .maxlength = uint32_t(-1),
        .tlength = bytesOf(PulseSoundDevice::kQueueFrames),
        .prebuf = bytesOf(kFramesPerBlock),
        .minreq = bytesOf(PulseSoundDevice::kRequestFrames),
        .fragsize = uint32_t(-1),
    };
}

// The library's functions; called only once connect() found it loaded, as
// everything the device holds was made by it.
const PulseLibrary &pulse()
{
    return *pulseLibrary();
}

void noteDone(pa_stream *, int, void *done)
{
    *static_cast<bool *>(done) = true;
}

} // namespace

PulseSoundDevice::~PulseSoundDevice()
{
    close();
}

bool PulseSoundDevice::serverAnswers(std::chrono::milliseconds limit)
{
    PulseSoundDevice probe;
    return probe.connect(limit);
}

int PulseSoundDevice::pollWithWake(pollfd *descriptors, unsigned long count, int timeout, void *self)
{
    // The main loop's descriptors and the wake event, watched in one poll.
    auto &device = *static_cast<PulseSoundDevice *>(self);
    if (device.wakeDescriptor_ < 0)
        return poll(descriptors, count, timeout);
    device.watched_.assign(descriptors, descriptors + count);
    device.watched_.push_back({device.wakeDescriptor_, POLLIN, 0});
    const int ready = poll(device.watched_.data(), device.watched_.size(), timeout);
    if (ready <= 0)
        return ready;
    // Only the loop's own results go back to it.
    std::copy_n(device.watched_.begin(), count, descriptors);
    device.woken_ = (device.watched_.back().revents & POLLIN) != 0;
    return ready - (device.woken_ ? 1 : 0);
}

bool PulseSoundDevice::turn(std::chrono::microseconds limit)
{
    return pulse().pa_mainloop_prepare(loop_, int(std::max<int64_t>(limit.count(), 0))) >= 0
        && pulse().pa_mainloop_poll(loop_) >= 0 && pulse().pa_mainloop_dispatch(loop_) >= 0;
}

template<typename Done>
bool PulseSoundDevice::runUntil(Done done, std::chrono::microseconds limit)
{
    const auto deadline = Clock::now() + limit;
    for (;;) {
        if (done())
            return true;
        const auto left = std::chrono::ceil<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0 || !turn(left))
            return false;
    }
}

bool PulseSoundDevice::awaitReply(pa_operation *operation, const bool &done)
{
    if (!operation)
        return false;
    const bool answered = runUntil([&] { return done || !working(); }, kReplyLimit) && done;
    pulse().pa_operation_cancel(operation);
    pulse().pa_operation_unref(operation);
    return answered;
}

bool PulseSoundDevice::connect(std::chrono::milliseconds limit)
{
    // Without libpulse there is no server to play on: ALSA is next.
    if (!pulseLibrary())
        return false;
    loop_ = pulse().pa_mainloop_new();
    if (!loop_)
        return false;
    pulse().pa_mainloop_set_poll_func(loop_, pollWithWake, this);
    // The application's name is the program's, as the library finds it.
    pa_proplist *properties = pulse().pa_proplist_new();
    context_ = pulse().pa_context_new_with_proplist(pulse().pa_mainloop_get_api(loop_), nullptr, properties);
    pulse().pa_proplist_free(properties);
    // A server is never started for the lab: it plays on the one the
    // desktop runs, or on none.
    if (!context_ || pulse().pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    const auto settled = [this] {
        const pa_context_state_t state = pulse().pa_context_get_state(context_);
        return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
    };
    return runUntil(settled, limit) && pulse().pa_context_get_state(context_) == PA_CONTEXT_READY;
}

bool PulseSoundDevice::connectStream()
{
    const pa_sample_spec format{.format = PA_SAMPLE_S16LE, .rate = uint32_t(kSampleRate), .channels = uint8_t(kChannels)};
    stream_ = pulse().pa_stream_new(context_, "tone", &format, nullptr);
    if (!stream_)
        return false;
    const pa_buffer_attr queue = queueOf();
    if (pulse().pa_stream_connect_playback(stream_, nullptr, &queue, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
        return false;
    const auto settled = [this] {
        const pa_stream_state_t state = pulse().pa_stream_get_state(stream_);
        return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
    };
    return runUntil(settled, kConnectLimit) && working();
}

bool PulseSoundDevice::open()
{
    if (connect(kConnectLimit) && connectStream())
        return true;
    close();
    return false;
}

bool PulseSoundDevice::working() const
{
    return context_ && stream_ && pulse().pa_context_get_state(context_) == PA_CONTEXT_READY
        && pulse().pa_stream_get_state(stream_) == PA_STREAM_READY;
}

int PulseSoundDevice::room() const
{
    const size_t writable = pulse().pa_stream_writable_size(stream_);
    if (writable == size_t(-1))
        return -1;
    return int(writable / kFrameBytes);
}

bool PulseSoundDevice::queue(const int16_t *block)
{
    if (!working() || pulse().pa_stream_write(stream_, block, kStereoBlockBytes, nullptr, 0, PA_SEEK_RELATIVE) != 0)
        return false;
    written_ += kFramesPerBlock;
    return true;
}

SoundDevice::Wait PulseSoundDevice::waitPlayed(AutoResetEvent &wake, std::chrono::milliseconds limit)
{
    // Each turn sends what was written and reads what the server said; the
    // server asks for more as a block has played.
    const auto deadline = Clock::now() + limit;
    wakeDescriptor_ = wake.descriptor();
    woken_ = false;
    Wait result = Wait::TimedOut;
    for (;;) {
        if (!working()) {
            result = Wait::Failed;
            break;
        }
        const int frames = room();
        if (frames < 0) {
            result = Wait::Failed;
            break;
        }
            if (frames >= kFramesPerBlock - kSlackFrames) {
            result = Wait::Played;
            break;
        }
        const auto left = std::chrono::ceil<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        if (!turn(left)) {
            result = Wait::Failed;
            break;
        }
        if (woken_) {
            wake.consume();
            result = Wait::Woken;
            break;
        }
    }
    wakeDescriptor_ = -1;
    return result;
}

int PulseSoundDevice::replaceableFrames()
{
    if (!working())
        return 0;
    bool updated = false;
    const bool answered = awaitReply(pulse().pa_stream_update_timing_info(stream_, noteDone, &updated), updated);
    const pa_timing_info *timing = answered ? pulse().pa_stream_get_timing_info(stream_) : nullptr;
    if (!timing || timing->read_index_corrupt || timing->write_index_corrupt)
        return 0;
    // The look-up went out after every write, so the server's read position
    // is measured against all of them.
    const int64_t queued = written_ - timing->read_index / kFrameBytes;
    return int(std::max<int64_t>(queued - kUntouchedFrames, 0));
}

bool PulseSoundDevice::replaceTail(int frames, const int16_t *block)
{
    // Written at an absolute position: then the server asks again for what
    // the block did not fill of the room it took back, and the library's
    // count of the room comes right by itself. (A relative seek back is
    // counted by the server but not by the library, which then waits for
    // room the server never offers.)
    const int64_t at = written_ - frames;
    if (!working() || pulse().pa_stream_write(stream_, block, kStereoBlockBytes, nullptr, at * kFrameBytes, PA_SEEK_ABSOLUTE) != 0)
        return false;
    written_ = at + kFramesPerBlock;
    // Sent now, not at the next wait: the server reads on meanwhile.
    return turn(std::chrono::microseconds(0));
}

void PulseSoundDevice::reset()
{
    if (!working())
        return;
    bool flushed = false;
    awaitReply(pulse().pa_stream_flush(stream_, noteDone, &flushed), flushed);
}

void PulseSoundDevice::close()
{
    // Closing the connection drops the stream on the server at once; the
    // server need not answer for that.
    if (stream_) {
        if (PA_STREAM_IS_GOOD(pulse().pa_stream_get_state(stream_)))
            pulse().pa_stream_disconnect(stream_);
        pulse().pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    if (context_) {
        pulse().pa_context_disconnect(context_);
        pulse().pa_context_unref(context_);
        context_ = nullptr;
    }
    if (loop_) {
        pulse().pa_mainloop_free(loop_);
        loop_ = nullptr;
    }
    written_ = 0;
}

} // namespace tone

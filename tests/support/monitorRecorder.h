// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records what a PulseAudio server plays: parec reads a source (by default the
// monitor of the default sink) as raw 16-bit little-endian stereo at 44100 Hz,
// the lab's own format, so a null sink hands back exactly the samples played.
// The server is the one PULSE_SERVER names, as for every PulseAudio client,
// unless one is given ("unix:/path/native").

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace testsupport {

class MonitorRecorder {
public:
    using Clock = std::chrono::steady_clock;
    // Receives the interleaved samples recorded so far.
    using Condition = std::function<bool(std::span<const int16_t>)>;

    explicit MonitorRecorder(std::string source = "@DEFAULT_MONITOR@", std::string server = {});
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder &) = delete;
    MonitorRecorder &operator=(const MonitorRecorder &) = delete;

    // Starts parec and waits until the first samples arrive; false when
    // nothing came within `limit`.
    bool start(std::chrono::milliseconds limit = std::chrono::seconds(5));
    void stop();

    // Waits until `condition` holds for the recording, at most `limit`;
    // returns whether it held.
    bool waitUntil(const Condition &condition, std::chrono::milliseconds limit);
    // Records for `span` more time.
    void recordFor(std::chrono::milliseconds span);

    std::vector<int16_t> samples() const;
    std::size_t frames() const;
    // When the block holding `frame` reached us: an upper bound of when it played.
    Clock::time_point arrivalOf(std::size_t frame) const;

private:
    void readUntilEnd(int fd);

    std::string source_;
    std::string server_;
    pid_t pid_ = -1;
    mutable std::mutex mutex_;
    std::condition_variable grown_;
    std::vector<int16_t> samples_;
    std::vector<std::pair<std::size_t, Clock::time_point>> arrivals_; // frames so far, time
    bool ended_ = false;
    std::thread reader_;
};

// The indices of the server's sink inputs (playing streams), or one entry
// "?" when the server did not answer.
std::vector<std::string> sinkInputs(const std::string &server);

} // namespace testsupport

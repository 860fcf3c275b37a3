// SPDX-License-Identifier: GPL-3.0-or-later
#include "monitorRecorder.h"

#include "childProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

// Captures what a sound server plays by running parec as a child whose standard output is a pipe.
// A reader thread cuts the bytes into stereo frames, appends them to the recording with a time for
// the block, and wakes whoever waits for more. One mutex guards the samples, the arrival times and
// the end flag that both sides share. Data flows only after start(), and stop() ends the child
// before it joins the thread. The free function at the end asks pactl for the playing streams
// instead.
extern char **environ;

namespace testsupport {

namespace {

constexpr int kChannels = 2;
// What parec asks of the server. PipeWire runs its whole graph at the
// smallest period a stream asks for: 5 ms gave 128-frame (2.9 ms) cycles,
// which under a busy loop on every core now and then missed one, and the
// null sink then mixed a cycle of silence into the tone it recorded.
// 12 ms keeps the cycles at 512 frames; the arrival times stay within
// about a cycle of when the frames played.
constexpr const char *kLatency = "--latency-msec=12";

} // namespace

MonitorRecorder::MonitorRecorder(std::string source, std::string server)
    : source_(std::move(source))
    , server_(std::move(server))
{
}

MonitorRecorder::~MonitorRecorder()
{
    stop();
}

bool MonitorRecorder::start(std::chrono::milliseconds limit)
{
    int pipeFds[2];
    // Both ends close on exec, so parec keeps only the copy made for its standard output, and
    // other programs the test starts do not hold the pipe open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;

    const std::string device = "--device=" + source_;
    const std::string server = "--server=" + server_;
    // The array points into the strings above, so they have to live until the spawn call returns.
    std::vector<const char *> argv = {"parec", device.c_str(), "--format=s16le", "--rate=44100",
                                      "--channels=2", "--raw", kLatency};
    if (!server_.empty())
        argv.push_back(server.c_str());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    const int spawned = posix_spawnp(&pid_, "parec", &actions, nullptr, const_cast<char **>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without this the pipe would keep a writer in our own process, and the reader would never see
    // end of file once parec exits.
    close(pipeFds[1]);
    if (spawned != 0) {
        pid_ = -1;
        close(pipeFds[0]);
        return false;
    }
    // The thread takes over the read end and closes it when done.
    reader_ = std::thread([this, fd = pipeFds[0]] { readUntilEnd(fd); });
    // The wait also ends early if parec exits at once. After a false the child and the thread may
    // still be there until stop().
    return waitUntil([](std::span<const int16_t> s) { return !s.empty(); }, limit);
}

void MonitorRecorder::stop()
{
    // The child goes first: its exit closes the last write end, which gives the reader the end of
    // file it needs before join() can return. Resetting the pid lets the destructor call this
    // again without signalling a process already reaped.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (reader_.joinable())
        reader_.join();
}

void MonitorRecorder::readUntilEnd(int fd)
{
    // Bytes are kept until a whole frame is there.
    std::vector<char> pending;
    char chunk[4096];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        pending.insert(pending.end(), chunk, chunk + got);
        const std::size_t frameBytes = kChannels * sizeof(int16_t);
        // A read may end inside a frame. With 4-byte frames, 4098 pending bytes give 4096 whole
        // ones, and 2 wait for the next read.
        const std::size_t whole = pending.size() / frameBytes * frameBytes;
        // Taken before the lock, so that a slow waiter holding the mutex does not make the block
        // look later.
        const auto now = Clock::now();
        {
            std::lock_guard lock(mutex_);
            const std::size_t old = samples_.size();
            samples_.resize(old + whole / sizeof(int16_t));
            std::memcpy(samples_.data() + old, pending.data(), whole);
            // Stores the running total, not the block's size: 512 frames after 1024 are entered as
            // 1536. The totals never fall, which the binary search in arrivalOf() relies on.
            arrivals_.emplace_back(samples_.size() / kChannels, now);
        }
        pending.erase(pending.begin(), pending.begin() + whole);
        grown_.notify_all();
    }
    close(fd);
    {
        // Set under the mutex so that a waiter cannot miss it between testing its predicate and
        // going to sleep.
        std::lock_guard lock(mutex_);
        ended_ = true;
    }
    grown_.notify_all();
}

// The condition runs with the mutex held, so it must not call samples(), frames() or arrivalOf(),
// which lock it too. It is tested once more after the wait, because the end of the recording or
// the time limit can also end that.
bool MonitorRecorder::waitUntil(const Condition &condition, std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex_);
    grown_.wait_for(lock, limit, [&] { return ended_ || condition(samples_); });
    return condition(samples_);
}

void MonitorRecorder::recordFor(std::chrono::milliseconds span)
{
    // A condition that never holds makes the wait last the whole span, unless the recording ends
    // sooner.
    waitUntil([](std::span<const int16_t>) { return false; }, span);
}

std::vector<int16_t> MonitorRecorder::samples() const
{
    std::lock_guard lock(mutex_);
    return samples_;
}

std::size_t MonitorRecorder::frames() const
{
    std::lock_guard lock(mutex_);
    return samples_.size() / kChannels;
}

MonitorRecorder::Clock::time_point MonitorRecorder::arrivalOf(std::size_t frame) const
{
    std::lock_guard lock(mutex_);
    // Finds the first block whose total exceeds the frame, counted from 0: with totals 512 and
    // 1024, frame 511 belongs to the first block and 512 to the second. A frame not yet recorded
    // gets the latest time point there is.
    const auto it = std::upper_bound(arrivals_.begin(), arrivals_.end(), frame,
                                     [](std::size_t f, const auto &arrival) { return f < arrival.first; });
    return it == arrivals_.end() ? Clock::time_point::max() : it->second;
}

std::vector<std::string> sinkInputs(const std::string &server)
{
    // An empty result means that the server answered and nothing plays, unlike the "?" entry.
    const CommandResult listed = runCommand({"pactl", "--server=" + server, "list", "short", "sink-inputs"});
    if (!listed.succeeded())
        return {"?"};
    std::vector<std::string> indices;
    std::istringstream lines(listed.output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            indices.push_back(line.substr(0, line.find('\t')));
    return indices;
}

} // namespace testsupport

// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the tone through each real test server that runs: the private
// PulseAudio (PULSE_SERVER, scripts/pulse-server.sh) and the private
// PipeWire's pipewire-pulse (PIPEWIRE_PULSE_SERVER, scripts/pipewire-server.sh).
// For each:
//   Breaks: breaks per minute over a minute of play (must be 0), a break
//     being a place where the recording leaves the pure tone or its level,
//     and one_stream, 1 when the same one server stream played throughout
//     (0 would mean the lab's stream was made anew, as the ALSA device's is
//     after an underrun; the server's own stream outlives one, which then
//     shows only as a break);
//   BreaksWithEveryCoreBusy: the same over half a minute while one spinning
//     thread per core keeps the machine busy (must be 0);
//   AmplitudeChangeHeard: a change of ch_amp until the first recorded sample
//     at the new amplitude arrives, p50 and p95 (target p95 at most 60 ms on
//     PulseAudio, 70 ms on PipeWire); parec's own latency is included, so
//     these are upper bounds;
//   SwitchOnHeard: switch-on (the device check and the new thread) until the
//     first recorded sample of the tone arrives (target under 100 ms);
//   StopRequestToThreadEnd: the stop request until the thread has ended
//     (target under 60 ms);
//   PlayingCpu: the audio thread's CPU while the tone plays and how often it
//     wakes, and the CPU of the whole process, which adds any helper thread
//     of the sound library (libpulse, as the lab runs it, has none).

#include <busyLoops.h>
#include <monitorRecorder.h>
#include <realService.h>
#include <serviceThread.h>
#include <soundAnalysis.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace testsupport;
using Clock = std::chrono::steady_clock;

constexpr auto kLimit = 3s;
constexpr auto kBreaksOver = 60s;
constexpr auto kBreaksWhileBusyOver = 30s;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double milliseconds(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

// The value below which `share` of the figures lie.
double percentile(std::vector<double> figures, double share)
{
    std::sort(figures.begin(), figures.end());
    const std::size_t at = std::min(figures.size() - 1, std::size_t(share * double(figures.size() - 1) + 0.5));
    return figures[at];
}

// The lab's sound device reaches the server PULSE_SERVER names.
void useServer(const std::string &server)
{
    setenv("PULSE_SERVER", server.c_str(), 1);
}

// Starts the generator at 400 Hz and `amp`, as a switch-on does, and returns
// the first frame of it that was recorded after `before`.
std::optional<std::size_t> startTone(std::unique_ptr<tone::TServiceThread> &slot, tone::ChannelSettings &channels,
                                     MonitorRecorder &recorder, int amp, std::size_t before)
{
    channels.setBothFrequencies(400);
    channels.setBothAmplitudes(amp);
    if (!tone::outputDeviceAvailable())
        return std::nullopt;
    tone::startServiceThread(slot, channels);
    std::optional<std::size_t> first;
    recorder.waitUntil(
        [&](StereoSamples s) {
            first = firstFrameLouderThan(framesOf(s, before, SIZE_MAX), 0);
            return first.has_value();
        },
        kLimit);
    return first ? std::optional(before + *first) : std::nullopt;
}

// Breaks per minute in `over` of play, with every core busy or not.
void BreaksOver(benchmark::State &state, const std::string &server, std::chrono::seconds over, bool everyCoreBusy)
{
    useServer(server);
    tone::ChannelSettings channels;
    std::unique_ptr<tone::TServiceThread> slot;
    MonitorRecorder starting("@DEFAULT_MONITOR@", server);
    if (!starting.start() || !startTone(slot, channels, starting, 1000, 0)) {
        state.SkipWithError("the tone was not heard");
        return;
    }
    starting.stop();
    for (auto _ : state) {
        MonitorRecorder recorder("@DEFAULT_MONITOR@", server);
        if (!recorder.start()) {
            state.SkipWithError("nothing was recorded");
            return;
        }
        const std::vector<std::string> streams = sinkInputs(server);
        std::optional<BusyLoops> busy;
        if (everyCoreBusy)
            busy.emplace(over + 1s);
        recorder.recordFor(over);
        busy.reset();
        const std::vector<int16_t> samples = recorder.samples();
        // The first 50 ms can hold a seam of parec's own.
        const StereoSamples stretch = framesOf(samples, kRecordedRate / 20, SIZE_MAX);
        const double minutes = double(frameCount(stretch)) / kRecordedRate / 60;
        // A gap breaks the tone where it begins and where it ends, and
        // leaves quiet slices between: all within 50 ms count as one break.
        std::vector<std::size_t> places = recurrenceBreaks(stretch, kLeftChannel, 400);
        const std::vector<std::size_t> quiet = quietStretches(stretch, kLeftChannel, 1000);
        places.insert(places.end(), quiet.begin(), quiet.end());
        std::sort(places.begin(), places.end());
        std::size_t breaks = 0;
        for (std::size_t i = 0; i < places.size(); ++i)
            if (i == 0 || places[i] - places[i - 1] > kRecordedRate / 20)
                ++breaks;
        state.SetIterationTime(minutes * 60);
        state.counters["breaks_per_minute"] = double(breaks) / minutes;
        state.counters["minutes"] = minutes;
        state.counters["one_stream"] = streams.size() == 1 && sinkInputs(server) == streams ? 1 : 0;
    }
}

void Breaks(benchmark::State &state, const std::string &server)
{
    BreaksOver(state, server, kBreaksOver, false);
}

void BreaksWithEveryCoreBusy(benchmark::State &state, const std::string &server)
{
    BreaksOver(state, server, kBreaksWhileBusyOver, true);
}

void AmplitudeChangeHeard(benchmark::State &state, const std::string &server)
{
    useServer(server);
    MonitorRecorder recorder("@DEFAULT_MONITOR@", server);
    tone::ChannelSettings channels;
    std::unique_ptr<tone::TServiceThread> slot;
    if (!recorder.start() || !startTone(slot, channels, recorder, 1000, 0)) {
        state.SkipWithError("the tone was not heard");
        return;
    }
    std::vector<double> heard;
    int iteration = 0;
    for (auto _ : state) {
        // Somewhere inside a block, as a pupil's click would be.
        recorder.recordFor(std::chrono::milliseconds(200 + 13 * (iteration++ % 7)));
        const std::size_t before = recorder.frames();
        const auto changed = Clock::now();
        channels.setBothAmplitudes(2000);
        std::optional<std::size_t> louder;
        recorder.waitUntil(
            [&](StereoSamples s) {
                louder = firstFrameLouderThan(framesOf(s, before, SIZE_MAX), 1500);
                return louder.has_value();
            },
            kLimit);
        if (!louder) {
            state.SkipWithError("the new amplitude was not heard");
            return;
        }
        const double took = milliseconds(recorder.arrivalOf(before + *louder) - changed);
        state.SetIterationTime(took / 1e3);
        heard.push_back(took);
        channels.setBothAmplitudes(1000);
        recorder.recordFor(300ms);
    }
    state.counters["p50_ms"] = percentile(heard, 0.5);
    state.counters["p95_ms"] = percentile(heard, 0.95);
    state.counters["longest_ms"] = percentile(heard, 1.0);
}

void SwitchOnHeard(benchmark::State &state, const std::string &server)
{
    useServer(server);
    MonitorRecorder recorder("@DEFAULT_MONITOR@", server);
    if (!recorder.start()) {
        state.SkipWithError("nothing was recorded");
        return;
    }
    std::vector<double> heard;
    for (auto _ : state) {
        tone::ChannelSettings channels;
        std::unique_ptr<tone::TServiceThread> slot;
        recorder.recordFor(150ms);
        const std::size_t before = recorder.frames();
        const auto clicked = Clock::now();
        const auto first = startTone(slot, channels, recorder, 1000, before);
        if (!first) {
            state.SkipWithError("the tone was not heard");
            return;
        }
        const double took = milliseconds(recorder.arrivalOf(*first) - clicked);
        state.SetIterationTime(took / 1e3);
        heard.push_back(took);
    }
    state.counters["p50_ms"] = percentile(heard, 0.5);
    state.counters["longest_ms"] = percentile(heard, 1.0);
}

void StopRequestToThreadEnd(benchmark::State &state, const std::string &server)
{
    useServer(server);
    MonitorRecorder recorder("@DEFAULT_MONITOR@", server);
    if (!recorder.start()) {
        state.SkipWithError("nothing was recorded");
        return;
    }
    double longest = 0;
    for (auto _ : state) {
        tone::ChannelSettings channels;
        std::unique_ptr<tone::TServiceThread> slot;
        if (!startTone(slot, channels, recorder, 1000, recorder.frames())) {
            state.SkipWithError("the tone was not heard");
            return;
        }
        recorder.recordFor(137ms); // stop somewhere inside a block
        const auto stopped = Clock::now();
        slot.reset(); // raises the stop request and waits for the end
        const double ending = secondsSince(stopped);
        state.SetIterationTime(ending);
        longest = std::max(longest, ending);
    }
    state.counters["longest_ms"] = longest * 1e3;
}

// CPU time of each thread of this process, in nanoseconds, with its name.
struct ThreadCpu {
    std::string name;
    double nanoseconds = 0;
    double wakeUps = 0; // times it slept and was woken again
};
std::map<std::string, ThreadCpu> threadCpu()
{
    std::map<std::string, ThreadCpu> threads;
    for (const auto &task : std::filesystem::directory_iterator("/proc/self/task")) {
        ThreadCpu cpu;
        std::ifstream(task.path() / "comm") >> cpu.name;
        std::ifstream(task.path() / "schedstat") >> cpu.nanoseconds; // time on a CPU comes first
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("voluntary_ctxt_switches:"))
                cpu.wakeUps = std::stod(line.substr(line.find(':') + 1));
        threads[task.path().filename()] = cpu;
    }
    return threads;
}

void PlayingCpu(benchmark::State &state, const std::string &server)
{
    useServer(server);
    tone::ChannelSettings channels;
    channels.setBothFrequencies(400);
    channels.setBothAmplitudes(1000);
    const std::string mainThread = std::to_string(getpid());
    for (auto _ : state) {
        const auto before = threadCpu();
        std::unique_ptr<tone::TServiceThread> slot;
        tone::startServiceThread(slot, channels);
        std::this_thread::sleep_for(500ms); // past the start
        const auto playing = threadCpu();
        const auto start = Clock::now();
        std::this_thread::sleep_for(5s);
        const auto after = threadCpu();
        const double seconds = secondsSince(start);
        // The audio thread is the one thread that came with it under the
        // program's own name; the sound library adds helper threads of its own.
        double audio = 0, all = 0, wakeUps = 0;
        for (const auto &[tid, cpu] : after) {
            const auto was = playing.find(tid);
            const double used = cpu.nanoseconds - (was == playing.end() ? 0 : was->second.nanoseconds);
            all += used;
            if (!before.contains(tid) && tid != mainThread && cpu.name == after.at(mainThread).name) {
                audio += used;
                wakeUps += cpu.wakeUps - (was == playing.end() ? 0 : was->second.wakeUps);
            }
        }
        state.counters["audio_thread_%_of_core"] = 100.0 * audio * 1e-9 / seconds;
        state.counters["with_sound_library_%"] = 100.0 * all * 1e-9 / seconds;
        state.counters["audio_thread_wake_ups_per_s"] = wakeUps / seconds;
        state.SetIterationTime(seconds);
        if (slot->ended())
            state.SkipWithError("the audio thread ended early");
    }
}

struct SoundServer {
    const char *name;
    const char *variable;
};

const SoundServer kServers[] = {
    {"PulseAudio", "PULSE_SERVER"},
    {"PipeWire", "PIPEWIRE_PULSE_SERVER"},
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    int running = 0;
    for (const SoundServer &server : kServers) {
        const std::string address = serviceVariable(server.variable);
        if (address.empty()) {
            std::printf("soundServerBench: no %s test server (%s); nothing measured on it\n", server.name,
                        server.variable);
            continue;
        }
        ++running;
        const std::string at = address;
        const std::string prefix = std::string(server.name) + "/";
        benchmark::RegisterBenchmark((prefix + "Breaks").c_str(), Breaks, at)
            ->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark((prefix + "BreaksWithEveryCoreBusy").c_str(), BreaksWithEveryCoreBusy, at)
            ->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark((prefix + "AmplitudeChangeHeard").c_str(), AmplitudeChangeHeard, at)
            ->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((prefix + "SwitchOnHeard").c_str(), SwitchOnHeard, at)
            ->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((prefix + "StopRequestToThreadEnd").c_str(), StopRequestToThreadEnd, at)
            ->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((prefix + "PlayingCpu").c_str(), PlayingCpu, at)
            ->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
    }
    if (running > 0)
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

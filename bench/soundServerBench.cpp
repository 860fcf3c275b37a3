// Figures of the tone through the real PulseAudio test server (PULSE_SERVER,
// started by scripts/pulse-server.sh):
//   BM_AmplitudeChangeHeard: a change of ch_amp until the first recorded
//     sample at the new amplitude arrives (target under 120 ms); parec's own
//     latency is included, so this is an upper bound;
//   BM_StopRequestToThreadEnd: the stop request until the thread has ended
//     (target under 60 ms);
//   BM_PlayingCpu: the audio thread's CPU while the tone plays (target under
//     0.5 % of one core), and that of the whole process, which adds the
//     sound library's own helper thread.

#include <labState.h>
#include <monitorRecorder.h>
#include <serviceThread.h>
#include <soundAnalysis.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using namespace testsupport;
using Clock = std::chrono::steady_clock;

constexpr auto kLimit = 3s;

bool serverAnswers()
{
    return std::getenv("PULSE_SERVER") && tone::outputDeviceAvailable();
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Starts the generator at 400 Hz and `amp`, and returns once it is heard.
bool startTone(std::unique_ptr<tone::TServiceThread> &slot, MonitorRecorder &recorder, int amp)
{
    lab::setBothFrequencies(400);
    lab::setBothAmplitudes(amp);
    const std::size_t before = recorder.frames();
    tone::startServiceThread(slot);
    return recorder.waitUntil(
        [before, amp](StereoSamples s) { return firstFrameLouderThan(framesOf(s, before, SIZE_MAX), amp / 2).has_value(); },
        kLimit);
}

void BM_AmplitudeChangeHeard(benchmark::State &state)
{
    MonitorRecorder recorder;
    std::unique_ptr<tone::TServiceThread> slot;
    if (!recorder.start() || !startTone(slot, recorder, 1000)) {
        state.SkipWithError("the tone was not heard");
        return;
    }
    double longest = 0;
    for (auto _ : state) {
        recorder.recordFor(200ms); // somewhere inside a block, as a pupil's click would be
        const std::size_t before = recorder.frames();
        const auto changed = Clock::now();
        lab::setBothAmplitudes(2000);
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
        const double heard = std::chrono::duration<double>(recorder.arrivalOf(before + *louder) - changed).count();
        state.SetIterationTime(heard);
        longest = std::max(longest, heard);
        lab::setBothAmplitudes(1000);
        recorder.recordFor(300ms);
    }
    state.counters["longest_ms"] = longest * 1e3;
}

void BM_StopRequestToThreadEnd(benchmark::State &state)
{
    MonitorRecorder recorder;
    if (!recorder.start()) {
        state.SkipWithError("nothing was recorded");
        return;
    }
    double longest = 0;
    for (auto _ : state) {
        std::unique_ptr<tone::TServiceThread> slot;
        if (!startTone(slot, recorder, 1000)) {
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
};
std::map<std::string, ThreadCpu> threadCpu()
{
    std::map<std::string, ThreadCpu> threads;
    for (const auto &task : std::filesystem::directory_iterator("/proc/self/task")) {
        ThreadCpu cpu;
        std::ifstream(task.path() / "comm") >> cpu.name;
        std::ifstream(task.path() / "schedstat") >> cpu.nanoseconds; // time on a CPU comes first
        threads[task.path().filename()] = cpu;
    }
    return threads;
}

void BM_PlayingCpu(benchmark::State &state)
{
    lab::setBothFrequencies(400);
    lab::setBothAmplitudes(1000);
    const std::string mainThread = std::to_string(getpid());
    for (auto _ : state) {
        const auto before = threadCpu();
        std::unique_ptr<tone::TServiceThread> slot;
        tone::startServiceThread(slot);
        std::this_thread::sleep_for(500ms); // past the start
        const auto playing = threadCpu();
        const auto start = Clock::now();
        std::this_thread::sleep_for(5s);
        const auto after = threadCpu();
        const double seconds = secondsSince(start);
        // The audio thread is the one thread that came with it under the
        // program's own name; the sound library adds helper threads of its own.
        double audio = 0, all = 0;
        for (const auto &[tid, cpu] : after) {
            const auto was = playing.find(tid);
            const double used = cpu.nanoseconds - (was == playing.end() ? 0 : was->second.nanoseconds);
            all += used;
            if (!before.contains(tid) && tid != mainThread && cpu.name == after.at(mainThread).name)
                audio += used;
        }
        state.counters["audio_thread_%_of_core"] = 100.0 * audio * 1e-9 / seconds;
        state.counters["with_sound_library_%"] = 100.0 * all * 1e-9 / seconds;
        state.SetIterationTime(seconds);
        if (slot->ended())
            state.SkipWithError("the audio thread ended early");
    }
}

BENCHMARK(BM_AmplitudeChangeHeard)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StopRequestToThreadEnd)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayingCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (!serverAnswers()) {
        std::puts("soundServerBench: server not running (start scripts/pulse-server.sh and export its "
                  "PULSE_SERVER); nothing measured");
        return 0;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

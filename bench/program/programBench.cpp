// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the whole lab program on the Xorg test display with the
// PulseAudio test server (INTERFERENCE_TEST_DISPLAY and PULSE_SERVER, as
// their CTest fixtures, or scripts/run-benchmarks.sh, leave them):
//   BM_StartToFirstWindow: from starting the program until its window is
//     mapped (target under 300 ms). The clock starts just before the
//     program is forked and stops when the X server's notice of the map
//     arrives, so display-mode switching and Qt's own start are included
//     and no polling interval is;
//   BM_StartBesideABareWindow: the same start, and the resident memory
//     (VmRSS) half a second after the window is mapped, for the lab and for
//     a bare Qt window of its size (bareWindow.cpp), started by turns; the
//     medians of 15 starts each (fewer leave a start's noise of a few
//     milliseconds in the median) and their ratios, lab over bare (targets
//     start_ratio and rss_ratio at most 1.15). The same bare window with one
//     line of text, which loads the fonts as every window that shows a word
//     must, is measured by the same turns: its figures and ratios end in
//     _text;
//   BM_PlayingIdle: with the tone playing and nothing moving, the program's
//     processor time over 10 s, all its threads together, as a share of one
//     core (target under 1 %): cpu_% from the threads' schedstat, to the
//     nanosecond, and cpu_%_by_ticks from /proc/PID/stat, which charges
//     whole clock ticks to the threads that happen to run at them and so
//     varies by a few tenths between runs; and its resident memory, VmRSS
//     (target under 60 MB), with the peak so far, VmHWM.

#include "windowMapWatch.h"

#include <childProcess.h>
#include <labProgram.h>
#include <monitorRecorder.h>
#include <processStats.h>
#include <realService.h>
#include <soundAnalysis.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace testsupport;
using Clock = std::chrono::steady_clock;

constexpr auto kIdleSpan = 10s;

TestDisplay testDisplay()
{
    return *TestDisplay::fromEnvironment();
}

double seconds(Clock::duration span)
{
    return std::chrono::duration<double>(span).count();
}

// One start of a program on the display until its window is mapped, and
// its resident memory once it has settled.
struct Start {
    double seconds = 0;
    double residentMegabytes = 0;
};

std::optional<Start> measureStart(const TestDisplay &display, const std::vector<std::string> &command)
{
    Environment settings = display.environment();
    settings.push_back("QT_QPA_PLATFORM="); // Qt's own choice, as for a user
    WindowMapWatch watch(display.name());
    ChildProcess child;
    const auto started = Clock::now();
    if (!watch.connected() || !child.start(command, settings))
        return std::nullopt;
    const auto mapped = watch.waitForMapOf(child.pid(), 10s);
    std::this_thread::sleep_for(500ms);
    const std::optional<long> resident = residentKilobytes(child.pid());
    // A stop signal closes the window the normal way, which restores the
    // display for the next start.
    child.sendSignal(SIGTERM);
    if (!mapped || !resident || !child.waitForExit(10s))
        return std::nullopt;
    return Start{seconds(*mapped - started), *resident / 1024.0};
}

// The lab measured: this build's, or another build's named by
// INTERFERENCE_BENCH_LAB (to compare with an earlier one).
std::string labProgram()
{
    const char *other = std::getenv("INTERFERENCE_BENCH_LAB");
    return other && *other ? other : LAB_PROGRAM;
}

void BM_StartToFirstWindow(benchmark::State &state)
{
    const TestDisplay display = testDisplay();
    double first = 0, longest = 0;
    for (auto _ : state) {
        const std::optional<Start> start = measureStart(display, {LAB_PROGRAM});
        if (!start) {
            state.SkipWithError("the program's window did not appear, or it did not end on SIGTERM");
            return;
        }
        state.SetIterationTime(start->seconds);
        first = first == 0 ? start->seconds : first;
        longest = std::max(longest, start->seconds);
    }
    state.counters["first_ms"] = first * 1e3;
    state.counters["longest_ms"] = longest * 1e3;
}

double medianOf(const std::vector<Start> &starts, double Start::*figure)
{
    std::vector<double> values;
    for (const Start &start : starts)
        values.push_back(start.*figure);
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_StartBesideABareWindow(benchmark::State &state)
{
    const TestDisplay display = testDisplay();
    constexpr int kStarts = 15;
    const std::vector<std::string> lab{labProgram()}, bare{BARE_WINDOW}, bareText{BARE_WINDOW, "--text"};
    for (auto _ : state) {
        std::vector<Start> labStarts, bareStarts, textStarts;
        for (int i = 0; i < kStarts; ++i) {
            const std::optional<Start> bareStart = measureStart(display, bare);
            const std::optional<Start> textStart = measureStart(display, bareText);
            const std::optional<Start> labStart = measureStart(display, lab);
            if (!bareStart || !textStart || !labStart) {
                state.SkipWithError(labStart ? "a bare window did not appear" : "the lab's window did not appear");
                return;
            }
            bareStarts.push_back(*bareStart);
            textStarts.push_back(*textStart);
            labStarts.push_back(*labStart);
        }
        const double labSeconds = medianOf(labStarts, &Start::seconds);
        const double labMegabytes = medianOf(labStarts, &Start::residentMegabytes);
        state.SetIterationTime(labSeconds);
        state.counters["lab_ms"] = labSeconds * 1e3;
        state.counters["lab_MB"] = labMegabytes;
        const auto yardstick = [&](const std::vector<Start> &starts, const std::string &suffix) {
            const double seconds = medianOf(starts, &Start::seconds);
            const double megabytes = medianOf(starts, &Start::residentMegabytes);
            state.counters["bare_ms" + suffix] = seconds * 1e3;
            state.counters["bare_MB" + suffix] = megabytes;
            state.counters["start_ratio" + suffix] = labSeconds / seconds;
            state.counters["rss_ratio" + suffix] = labMegabytes / megabytes;
        };
        yardstick(bareStarts, "");
        yardstick(textStarts, "_text");
    }
}

// Whether the tone of the start values, 400 Hz at level 1000, plays. The
// recording runs only for this check: a monitor read at low latency makes
// the sound server ask the program for sound more often.
bool startTonePlays()
{
    MonitorRecorder recorder;
    return recorder.start()
           && recorder.waitUntil([](StereoSamples s) { return endsInSteadyTone(s, 400, 1000); }, 5s);
}

void BM_PlayingIdle(benchmark::State &state)
{
    for (auto _ : state) {
        LabProgram lab(testDisplay(), LAB_PROGRAM);
        if (!lab.start()) {
            state.SkipWithError("the program did not start");
            return;
        }
        lab.click(labControls::kExperimentButton);
        lab.click(labControls::kSwitchButton);
        if (!startTonePlays()) {
            state.SkipWithError("the tone was not heard");
            return;
        }
        std::this_thread::sleep_for(1s); // past the start of the sound
        const pid_t pid = lab.process().pid();
        const std::optional<double> runningBefore = runningSeconds(pid), ticksBefore = cpuSeconds(pid);
        const auto from = Clock::now();
        std::this_thread::sleep_for(kIdleSpan);
        const std::optional<double> runningAfter = runningSeconds(pid), ticksAfter = cpuSeconds(pid);
        const double span = seconds(Clock::now() - from);
        const std::optional<long> resident = residentKilobytes(pid);
        const std::optional<long> peakResident = peakResidentKilobytes(pid);
        if (!runningBefore || !runningAfter || !ticksBefore || !ticksAfter || !resident || !peakResident
            || !startTonePlays()) {
            state.SkipWithError("the program stopped playing or could not be measured");
            return;
        }
        state.SetIterationTime(span);
        state.counters["cpu_%"] = 100.0 * (*runningAfter - *runningBefore) / span;
        state.counters["cpu_%_by_ticks"] = 100.0 * (*ticksAfter - *ticksBefore) / span;
        state.counters["resident_MB"] = *resident / 1024.0;
        state.counters["peak_resident_MB"] = *peakResident / 1024.0;
        lab.close();
        lab.waitForExit(5s);
    }
}

BENCHMARK(BM_StartToFirstWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartBesideABareWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayingIdle)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// Both servers answer: the display to xrandr, the sound server to pactl.
bool servicesRunning()
{
    const std::optional<TestDisplay> display = TestDisplay::fromEnvironment();
    return display && display->answers() && !serviceVariable("PULSE_SERVER").empty()
           && runCommand({"pactl", "info"}, {}, 5s).succeeded();
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (!servicesRunning()) {
        std::puts("programBench: the Xorg test display or the PulseAudio test server is not running (run "
                  "scripts/run-benchmarks.sh, which starts them); nothing measured");
        return 0;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

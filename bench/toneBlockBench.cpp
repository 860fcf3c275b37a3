// SPDX-License-Identifier: GPL-3.0-or-later
// The audio thread's work per block: two channel blocks and their mix, at a
// steady level and while a new level glides in. The share of the block's own 46.4 ms it takes is printed as share_of_block_%
// (target: under 0.2 %).

#include <toneSynthesis.h>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

namespace {

using namespace tone;

void BM_FillStereoBlock(benchmark::State &state)
{
    const auto freq = int32_t(state.range(0));
    std::array<int16_t, kFramesPerBlock> left{}, right{};
    std::array<int16_t, kStereoSamplesPerBlock> out{};
    double leftTime = double(state.range(1));
    double rightTime = leftTime;
    const auto fromAmp = int32_t(state.range(2));
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        GlideTone(left.data(), freq, fromAmp, 1000, kStereoSamplesPerBlock, leftTime);
        GlideTone(right.data(), freq, fromAmp, 1000, kStereoSamplesPerBlock, rightTime);
        MixStereo(out.data(), left.data(), right.data(), kStereoSamplesPerBlock);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Time per block over the block's duration, in percent.
    state.counters["share_of_block_%"] = 100.0 * elapsed.count() / double(state.iterations()) / kBlockSeconds;
}

// Frequency in Hz, running time at the start in seconds (0, and ten hours
// in), and the level the block starts from on its way to 1000.
BENCHMARK(BM_FillStereoBlock)
    ->Args({400, 0, 1000})
    ->Args({1000, 36000, 1000})
    ->Args({400, 0, 2487})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary input to the answer key filter and the interference model
// and checks what must hold for any input, not only that nothing crashes.
//
// Input: the first byte chooses the rule. Key filter: one byte typed, the
// rest the edit's text. Interference: four bytes of microphone position (any
// int32, off the rail included), one byte choosing the wavelength row and one
// the level row; three more bytes, when there, choose a phase and the two
// loudspeakers' levels for the physical model at the same place.

#include "answers.h"
#include "bench.h"
#include "labState.h"
#include "soundModel.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void fuzzKeyFilter(const uint8_t *data, size_t size)
{
    if (size < 1)
        return;
    const unsigned char typed = data[0];
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    const char inserted = lab::filterAnswerKey(typed, text);

    const bool digit = typed >= '0' && typed <= '9';
    const bool separator = typed == '.' || typed == ',';
    if (digit || typed == 8)
        require(inserted == static_cast<char>(typed));
    else if (separator)
        require(inserted == (text.find(',') == std::string_view::npos ? ',' : 0));
    else
        require(inserted == 0);
}

// The physical model at the place the described model measured: the same
// paths, and a loudness between the two waves' difference and their sum.
void fuzzPhysicalModel(const lab::InterferenceResult &described, int32_t m, int32_t lambda_cm, int32_t lev,
                       const uint8_t *choice)
{
    const lab::Phase phase = choice[0] % 2 == 0 ? lab::Phase::InPhase : lab::Phase::Antiphase;
    const int32_t left = choice[1] % 11 * 10, right = choice[2] % 11 * 10;
    const auto r = lab::physicalInterference(m, lambda_cm, lev, phase, left, right);
    require(r.a == described.a && r.b == described.b && r.d == described.d);
    require(r.amplitude >= 0 && r.amplitude <= lab::kLargestAmplitude);
    require(!r.maximum || (left > 0 && right > 0));
    require(r.order >= 0);

    const double centre = 472.0, fromLeft = lev * left / 100.0 / r.a, fromRight = lev * right / 100.0 / r.b;
    require(r.amplitude <= std::ceil(centre * (fromLeft + fromRight)));
    require(r.amplitude >= std::min(std::floor(centre * std::fabs(fromLeft - fromRight)), 32767.0));
}

void fuzzInterference(const uint8_t *data, size_t size)
{
    if (size < 6)
        return;
    int32_t m;
    std::memcpy(&m, data, sizeof m);
    const auto &row = lab::kFrequencyTable[data[4] % lab::kFrequencyTable.size()];
    const int32_t lev = lab::kLevelTable[data[5] % lab::kLevelTable.size()].lev;

    const auto r = lab::evaluateInterference(m, row.lambda_cm, lev, {});
    // Neither path is shorter than the height between sources and microphone.
    require(r.a >= 245 && r.b >= 245 && r.a <= 900 && r.b <= 900);
    require(r.d == std::abs(r.a - r.b));
    require(r.order == r.d / row.lambda_cm);
    require(r.maximum == (r.d % row.lambda_cm * 10 < row.lambda_cm));
    require(r.amplitude == (r.maximum ? 2 * lev : lev));

    // The bench reads the same anywhere it is asked to put the microphone.
    lab::Bench bench;
    bench.setGeneratorOn(true);
    bench.chooseFrequency(row.ton, row.lambda_cm);
    bench.chooseLevel(lev);
    bench.moveMicrophone(m);
    const lab::BenchReading reading = bench.test();
    require(reading.place >= lab::bench::kMicrophoneMinLeft && reading.place <= lab::bench::kMicrophoneMaxLeft);
    require(reading.a == r.a && reading.b == r.b && reading.maximum == r.maximum && reading.amplitude == r.amplitude);
    require(lab::shownPlace(m) == lab::shownPlace(reading.place));
    const auto texts = lab::interferenceTexts(reading);
    require(texts.order.empty() != r.maximum);
    require(texts.level == std::to_string(r.amplitude));

    if (size >= 9)
        fuzzPhysicalModel(r, m, row.lambda_cm, lev, data + 6);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    if (data[0] % 2 == 0)
        fuzzKeyFilter(data + 1, size - 1);
    else
        fuzzInterference(data + 1, size - 1);
    return 0;
}

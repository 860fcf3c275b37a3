// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary input to the answer key filter and the interference model
// and checks what must hold for any input, not only that nothing crashes.
//
// Input: the first byte chooses the rule. Key filter: one byte typed, the
// rest the edit's text. Interference: four bytes of microphone position (any
// int32, off the rail included), one byte choosing the wavelength row and one
// the level row.

#include "answers.h"
#include "interference.h"
#include "labState.h"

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

void fuzzInterference(const uint8_t *data, size_t size)
{
    if (size < 6)
        return;
    int32_t m;
    std::memcpy(&m, data, sizeof m);
    const auto &row = lab::kFrequencyTable[data[4] % lab::kFrequencyTable.size()];
    const int32_t lev = lab::kLevelTable[data[5] % lab::kLevelTable.size()].lev;

    const auto r = lab::evaluateInterference(m, row.lambda_cm, lev);
    // Neither path is shorter than the height between sources and microphone.
    require(r.a >= 245 && r.b >= 245 && r.a <= 900 && r.b <= 900);
    require(r.d == std::abs(r.a - r.b));
    require(r.order == r.d / row.lambda_cm);
    require(r.maximum == (r.d % row.lambda_cm * 10 < row.lambda_cm));
    require(r.amplitude == (r.maximum ? 2 * lev : lev));

    const auto texts = lab::interferenceTexts(r);
    require(texts.order.empty() != r.maximum);
    require(texts.level == std::to_string(r.amplitude));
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

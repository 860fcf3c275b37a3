// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchReading.h"

namespace lab {

// The values are listed in the member order of InterferenceTexts, so reordering its fields means
// reordering them here.
InterferenceTexts interferenceTexts(const BenchReading &reading)
{
    return {
        std::to_string(reading.a),
        std::to_string(reading.b),
        reading.maximum ? std::to_string(reading.order) : std::string(),
        std::to_string(reading.amplitude),
    };
}

} // namespace lab

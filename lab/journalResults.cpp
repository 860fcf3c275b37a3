// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalResults.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numeric>

namespace lab {

namespace {

// Works out wavelength and speed of sound from the recorded maxima. frequencyResults lists the
// distinct frequencies, then resultOf goes through all records once for each of them.
// journalWavelength first merges shown and hidden records of one frequency and then takes the same
// path.
struct OrderSum {
    double d = 0;
    int count = 0;
};

FrequencyResult resultOf(const RecordedFrequency &frequency, const std::vector<JournalRecord> &records)
{
    FrequencyResult result;
    result.frequency = frequency;
    // The map keeps the orders sorted, so neighbours in it are neighbouring orders whatever order
    // they were recorded in.
    std::map<int32_t, OrderSum> orders;
    for (const JournalRecord &record : records) {
        if (record.frequency != frequency || !record.maximum)
            continue;
        OrderSum &sum = orders[record.order];
        sum.d += record.d;
        ++sum.count;
    }
    result.maximaOrders = int(orders.size());

    std::vector<double> estimates;
    // previous starts equal to next, which skips the first order, and then trails it by one.
    for (auto next = orders.begin(), previous = next; next != orders.end(); previous = next++) {
        if (next == previous)
            continue;
        const double step = next->second.d / next->second.count - previous->second.d / previous->second.count;
        // Orders 2 and 4 at d = 166 and 332 give 166 / 2 = 83 cm.
        estimates.push_back(step / double(next->first - previous->first));
    }
    result.pairs = int(estimates.size());
    if (estimates.empty())
        return result;

    const double n = double(estimates.size());
    const double mean = std::accumulate(estimates.begin(), estimates.end(), 0.0) / n;
    result.lambda = mean;
    const bool known = frequency.hz > 0;
    if (known)
        result.speed = mean / 100.0 * frequency.hz;
    // A single estimate has no spread, and n - 1 below would be zero.
    if (estimates.size() < 2)
        return result;
    double squares = 0;
    for (double estimate : estimates)
        squares += (estimate - mean) * (estimate - mean);
    // Estimates of 82 and 84 give squares = 2, a spread of about 1.41 and an error of 1.
    result.spread = std::sqrt(squares / (n - 1));
    result.error = *result.spread / std::sqrt(n);
    if (known)
        result.speedError = *result.error / 100.0 * frequency.hz;
    return result;
}

} // namespace

std::vector<FrequencyResult> frequencyResults(const std::vector<JournalRecord> &records)
{
    std::vector<RecordedFrequency> frequencies;
    for (const JournalRecord &record : records) {
        if (std::find(frequencies.begin(), frequencies.end(), record.frequency) == frequencies.end())
            frequencies.push_back(record.frequency);
    }
    std::vector<FrequencyResult> results;
    for (const RecordedFrequency &frequency : frequencies)
        results.push_back(resultOf(frequency, records));
    return results;
}

std::optional<double> journalWavelength(const std::vector<JournalRecord> &records, int32_t frequencyHz)
{
    std::vector<JournalRecord> atFrequency;
    std::copy_if(records.begin(), records.end(), std::back_inserter(atFrequency),
                 [frequencyHz](const JournalRecord &record) { return record.frequency.hz == frequencyHz; });
    // The button takes part in comparing frequencies; with it cleared, all copies form one group
    // and front() is the only result.
    for (JournalRecord &record : atFrequency)
        record.frequency.hiddenButton = RecordedFrequency::kShown;
    const std::vector<FrequencyResult> results = frequencyResults(atFrequency);
    return results.empty() ? std::nullopt : results.front().lambda;
}

} // namespace lab

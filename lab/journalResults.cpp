// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalResults.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numeric>

namespace lab {

namespace {

struct OrderSum {
    double d = 0;
    int count = 0;
};

FrequencyResult resultOf(const std::string &label, const std::vector<JournalRecord> &records)
{
    FrequencyResult result;
    result.frequencyLabel = label;
    std::map<int32_t, OrderSum> orders;
    for (const JournalRecord &record : records) {
        if (record.frequencyLabel != label)
            continue;
        result.frequencyHz = record.frequencyHz;
        if (!record.maximum)
            continue;
        OrderSum &sum = orders[record.order];
        sum.d += record.d;
        ++sum.count;
    }
    result.maximaOrders = int(orders.size());

    std::vector<double> estimates;
    for (auto next = orders.begin(), previous = next; next != orders.end(); previous = next++) {
        if (next == previous)
            continue;
        const double step = next->second.d / next->second.count - previous->second.d / previous->second.count;
        estimates.push_back(step / double(next->first - previous->first));
    }
    result.pairs = int(estimates.size());
    if (estimates.empty())
        return result;

    const double n = double(estimates.size());
    const double mean = std::accumulate(estimates.begin(), estimates.end(), 0.0) / n;
    result.lambda = mean;
    result.speed = mean / 100.0 * result.frequencyHz;
    if (estimates.size() < 2)
        return result;
    double squares = 0;
    for (double estimate : estimates)
        squares += (estimate - mean) * (estimate - mean);
    result.spread = std::sqrt(squares / (n - 1));
    result.error = *result.spread / std::sqrt(n);
    result.speedError = *result.error / 100.0 * result.frequencyHz;
    return result;
}

} // namespace

std::vector<FrequencyResult> frequencyResults(const std::vector<JournalRecord> &records)
{
    std::vector<std::string> labels;
    for (const JournalRecord &record : records) {
        if (std::find(labels.begin(), labels.end(), record.frequencyLabel) == labels.end())
            labels.push_back(record.frequencyLabel);
    }
    std::vector<FrequencyResult> results;
    for (const std::string &label : labels)
        results.push_back(resultOf(label, records));
    return results;
}

std::optional<double> journalWavelength(const std::vector<JournalRecord> &records, int32_t frequencyHz)
{
    std::vector<JournalRecord> atFrequency;
    std::copy_if(records.begin(), records.end(), std::back_inserter(atFrequency),
                 [frequencyHz](const JournalRecord &record) { return record.frequencyHz == frequencyHz; });
    for (JournalRecord &record : atFrequency)
        record.frequencyLabel.clear();
    const std::vector<FrequencyResult> results = frequencyResults(atFrequency);
    return results.empty() ? std::nullopt : results.front().lambda;
}

} // namespace lab

// SPDX-License-Identifier: GPL-3.0-or-later
#include "classResults.h"

#include "answers.h"
#include "interference.h"
#include "labState.h"

#include <algorithm>
#include <cmath>

namespace lab {

namespace {

bool gradedRight(const JournalRecord &record)
{
    return record.verdict == "Верно";
}

// Bounds wider than any bench reading, narrow enough that no sum or
// difference of them overflows.
constexpr int32_t kMostCentimetres = 10000;
constexpr int32_t kMostOrder = 1000;
constexpr int32_t kMostAmplitude = 1000000;
constexpr size_t kMostText = 1000;

bool within(int32_t value, int32_t lowest, int32_t highest)
{
    return value >= lowest && value <= highest;
}

bool tableFrequency(int32_t hz)
{
    return std::any_of(kFrequencyTable.begin(), kFrequencyTable.end(), [hz](const FrequencyRow &row) { return row.ton == hz; });
}

const char *implausibleRecord(const JournalRecord &r)
{
    if (!tableFrequency(r.frequencyHz))
        return "frequencyHz";
    if (!within(r.level, 0, kMostAmplitude))
        return "level";
    if (!within(r.place, 0, bench::kMicrophoneMaxLeft))
        return "place";
    if (!within(r.a, 0, kMostCentimetres) || !within(r.b, 0, kMostCentimetres))
        return "a, b";
    if (!within(r.d, 0, kMostCentimetres))
        return "d";
    if (!within(r.order, -kMostOrder, kMostOrder))
        return "order";
    if (!within(r.amplitude, 0, kMostAmplitude))
        return "amplitude";
    if (r.frequencyLabel.size() > kMostText || r.answer.size() > kMostText || r.verdict.size() > kMostText ||
        r.time.size() > kMostText)
        return "text";
    return nullptr;
}

} // namespace

std::string implausibleField(const JournalContents &journal)
{
    if (journal.pupil.size() > kMostText || journal.schoolClass.size() > kMostText)
        return "pupil";
    for (const JournalRecord &record : journal.records)
        if (const char *field = implausibleRecord(record))
            return field;
    return {};
}

PupilMarks pupilMarks(const JournalContents &journal, int32_t tolerancePercent)
{
    PupilMarks marks;
    marks.records = int(journal.records.size());
    double speeds = 0;
    int withSpeed = 0;
    for (FrequencyResult &result : frequencyResults(journal.records)) {
        FrequencyMark mark;
        mark.expectedLambda = result.frequencyHz > 0 ? expectedWavelength(result.frequencyHz) : 0;
        mark.fewMaxima = !result.lambda;
        mark.off = result.lambda && mark.expectedLambda > 0 &&
                   std::abs(*result.lambda - mark.expectedLambda) > mark.expectedLambda * tolerancePercent / 100.0;
        for (const JournalRecord &record : journal.records) {
            if (record.frequencyLabel != result.frequencyLabel || record.answer.empty())
                continue;
            ++mark.tries;
            mark.right += gradedRight(record);
        }
        if (result.speed) {
            speeds += *result.speed;
            ++withSpeed;
        }
        marks.tries += mark.tries;
        marks.right += mark.right;
        marks.odd = marks.odd || mark.fewMaxima || mark.off;
        mark.result = std::move(result);
        marks.frequencies.push_back(std::move(mark));
    }
    if (withSpeed > 0)
        marks.speed = speeds / withSpeed;
    marks.odd = marks.odd || marks.frequencies.empty();
    return marks;
}

} // namespace lab

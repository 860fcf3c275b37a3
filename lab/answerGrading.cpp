// SPDX-License-Identifier: GPL-3.0-or-later
#include "answerGrading.h"

#include "bench.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

namespace lab {

namespace {

// The whole text must be one number: from_chars has to stop exactly at its end, so "12a", " 12"
// and a value too large for int32_t all give nothing.
std::optional<int32_t> wholeNumber(std::string_view text)
{
    int32_t value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || read.ec != std::errc() || read.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The maxima the pupil's reading points at: those of the pupil's order, and
// of them those with the pupil's path difference, each step only when it
// leaves any.
std::vector<MarkedMaximum> pupilsMaxima(const AnswerKey &key, const PupilReading &pupil)
{
    // Maxima without an honest wavelength are dropped first, which is what lets judgeAnswer
    // dereference honestWavelength for each one returned.
    std::vector<MarkedMaximum> honest;
    for (const MarkedMaximum &maximum : key.maxima)
        if (honestWavelength(maximum, key.halfTurn))
            honest.push_back(maximum);
    // A filter that would leave nothing is ignored and the list stays as it was, so a mistyped
    // order or path never empties the choice.
    const auto narrowed = [&honest](auto keeps) {
        std::vector<MarkedMaximum> kept;
        std::copy_if(honest.begin(), honest.end(), std::back_inserter(kept), keeps);
        if (!kept.empty())
            honest = std::move(kept);
    };
    if (pupil.order)
        narrowed([&pupil](const MarkedMaximum &m) { return m.order == *pupil.order; });
    if (pupil.pathDifference)
        narrowed([&pupil](const MarkedMaximum &m) {
            // The order is tested again because the step before may have been ignored. With order
            // 9 marked nowhere, a path difference of 66 must not pick out a maximum of another
            // order, so every maximum stays.
            return m.d == *pupil.pathDifference && (!pupil.order || m.order == *pupil.order);
        });
    return honest;
}

} // namespace

// Only the first comma becomes a point and reading stops at the first character that does not fit:
// "32,5" gives 32.5, ",5" gives 0.5 and "1,2,3" gives 1.2. A digit behind other text, as in "x5",
// still gives nothing.
std::optional<double> answerValue(std::string_view text)
{
    if (text.find_first_of("0123456789") == std::string_view::npos)
        return std::nullopt;
    // from_chars reads a point whatever the C locale, and stops at the end of the number.
    std::string number = text.front() == ',' ? "0" + std::string(text) : std::string(text);
    if (const auto comma = number.find(','); comma != std::string::npos)
        number[comma] = '.';
    double value = 0;
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (read.ec != std::errc())
        return std::nullopt;
    return value;
}

// A bench of its own is walked over every whole place of the rail, both ends included, so the key
// holds just what the pupil's bench would mark under the same settings. Equal pairs are not
// merged.
AnswerKey answerKey(int32_t lambda_cm, const TeacherSettings &settings)
{
    AnswerKey key;
    key.halfTurn = settings.soundModel == SoundModel::Physical && settings.phase == Phase::Antiphase;
    // The bench as the pupil reads it; whether a place is a maximum does
    // not depend on the tone's frequency or level.
    Bench rail;
    rail.setTeacher(settings);
    rail.chooseFrequency(0, lambda_cm);
    for (int32_t left = bench::kMicrophoneMinLeft; left <= bench::kMicrophoneMaxLeft; ++left) {
        rail.moveMicrophone(left);
        const BenchReading reading = rail.reading();
        if (reading.maximum)
            key.maxima.push_back({reading.d, reading.order});
    }
    return key;
}

std::optional<double> honestWavelength(const MarkedMaximum &maximum, bool halfTurn)
{
    // In antiphase, order 0 at d = 40 gives 40 / 0.5 = 80 and order 1 at d = 120 gives 120 / 1.5 =
    // 80. In phase, order 0 would divide by zero, so it gives nothing.
    const double turns = maximum.order + (halfTurn ? 0.5 : 0.0);
    if (turns <= 0)
        return std::nullopt;
    return maximum.d / turns;
}

PupilReading pupilReading(std::string_view pathLeft, std::string_view pathRight, std::string_view order)
{
    PupilReading reading;
    reading.order = wholeNumber(order);
    const std::optional<int32_t> a = wholeNumber(pathLeft);
    const std::optional<int32_t> b = wholeNumber(pathRight);
    // The subtraction is made in 64 bits, since two int32_t values of opposite sign can differ by
    // more than int32_t holds; such a difference is left empty.
    if (a && b && std::abs(int64_t(*a) - *b) <= INT32_MAX)
        reading.pathDifference = int32_t(std::abs(int64_t(*a) - *b));
    return reading;
}

std::optional<Verdict> judgeAnswer(std::string_view answer, const AnswerKey &key, const PupilReading &pupil,
                                   int32_t tolerancePercent)
{
    const std::optional<double> value = answerValue(answer);
    if (!value)
        return std::nullopt;
    // The tolerance is a share of the honest wavelength, not of the answer: 80 cm at 5 percent
    // accepts 76 to 84.
    const auto within = [&](double wavelength) {
        return std::abs(*value - wavelength) <= wavelength * tolerancePercent / 100.0;
    };
    if (key.journalWavelength && within(*key.journalWavelength))
        return Verdict::Correct;
    for (const MarkedMaximum &maximum : pupilsMaxima(key, pupil))
        if (within(*honestWavelength(maximum, key.halfTurn)))
            return Verdict::Correct;
    return Verdict::Wrong;
}

} // namespace lab

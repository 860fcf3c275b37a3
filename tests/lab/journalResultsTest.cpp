// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalResults.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Table-driven checks of how journal records turn into wavelength results. Each row's maxima pass
// through record() into lab::JournalRecord values. lab::frequencyResults then groups them by the
// frequency as shown, and each group is compared in order with an Expected through labelOf and
// expectNear. The last test feeds the same kind of rows to lab::journalWavelength, which selects
// by hz and ignores the letter.
struct Maximum {
    const char *label;
    int hz;
    int d;
    int order; // -1: not a maximum
};

struct Expected {
    // The defaults let a row stop early: {"400 Гц", 0} demands that all five values be empty.
    Expected(const char *label, int pairs, std::optional<double> lambda = {}, std::optional<double> spread = {},
             std::optional<double> error = {}, std::optional<double> speed = {},
             std::optional<double> speedError = {})
        : label(label), pairs(pairs), lambda(lambda), spread(spread), error(error), speed(speed), speedError(speedError)
    {
    }
    const char *label;
    int pairs;
    // An empty value is itself an expectation: with one pair there is a lambda and a speed, but no
    // spread or error.
    std::optional<double> lambda, spread, error, speed, speedError;
};

struct Case {
    const char *name;
    std::vector<Maximum> recorded;
    std::vector<Expected> results;
};

// The tables name a frequency as the journal page shows it.
const std::string kLetters[] = {"А", "Б", "В", "Г"};

std::string labelOf(const lab::RecordedFrequency &frequency)
{
    return frequency.hidden() ? kLetters[frequency.hiddenButton] : std::to_string(frequency.hz) + " Гц";
}

// A label that is none of the letters leaves hiddenButton at its default, and labelOf then shows
// the number.
lab::JournalRecord record(const Maximum &m)
{
    lab::JournalRecord r;
    r.frequency.hz = m.hz;
    for (int button = 0; button < 4; ++button) {
        // kLetters holds std::string, so this compares text and not pointers.
        if (m.label == kLetters[button])
            r.frequency.hiddenButton = button;
    }
    r.d = m.d;
    r.maximum = m.order >= 0;
    // The -1 marker becomes 0, so only the maximum flag tells such a record from a true order 0.
    r.order = r.maximum ? m.order : 0;
    return r;
}

void expectNear(const std::optional<double> &got, const std::optional<double> &want, const char *what)
{
    // A failed ASSERT returns from this helper only, before an empty value could be dereferenced;
    // the caller goes on to its next check.
    ASSERT_EQ(got.has_value(), want.has_value()) << what;
    if (want) {
        EXPECT_NEAR(*got, *want, 1e-9) << what;
    }
}

TEST(JournalResults, WavelengthFromNeighbouringMaxima)
{
    // Worked for d = 0, 84, 166 at 400 Hz: the steps 84 and 82 average 83, their sample deviation
    // is 1.414, divided by the root of 2 pairs it gives 1, and the speed is 83 * 400 / 100 = 332
    // with error 4. Order 1 at 84 and 86 counts as 85, so the step to 166 is 81. Orders 1 and 3
    // make one pair: (249 - 83) / 2 = 83. Groups come in order of first appearance, so Б precedes
    // А.
    const Case cases[] = {
        {"nothing recorded", {}, {}},
        {"no maximum", {{"400 Гц", 400, 30, -1}, {"400 Гц", 400, 120, -1}}, {{"400 Гц", 0}}},
        {"one maximum", {{"400 Гц", 400, 84, 1}, {"400 Гц", 400, 120, -1}}, {{"400 Гц", 0}}},
        {"one pair: no spread yet", {{"400 Гц", 400, 0, 0}, {"400 Гц", 400, 84, 1}}, {{"400 Гц", 1, 84, {}, {}, 336}}},
        {"three maxima at 400 Hz",
         {{"400 Гц", 400, 0, 0}, {"400 Гц", 400, 84, 1}, {"400 Гц", 400, 166, 2}},
         {{"400 Гц", 2, 83, 1.4142135623730951, 1, 332, 4}}},
        {"recorded in any order, non-maxima between",
         {{"400 Гц", 400, 166, 2}, {"400 Гц", 400, 100, -1}, {"400 Гц", 400, 0, 0}, {"400 Гц", 400, 84, 1}},
         {{"400 Гц", 2, 83, 1.4142135623730951, 1, 332, 4}}},
        {"one order twice is averaged first",
         {{"400 Гц", 400, 84, 1}, {"400 Гц", 400, 86, 1}, {"400 Гц", 400, 166, 2}},
         {{"400 Гц", 1, 81, {}, {}, 324}}},
        {"a missing order spreads the step", {{"400 Гц", 400, 83, 1}, {"400 Гц", 400, 249, 3}}, {{"400 Гц", 1, 83, {}, {}, 332}}},
        {"two frequencies, each its own",
         {{"400 Гц", 400, 0, 0}, {"600 Гц", 600, 55, 1}, {"400 Гц", 400, 84, 1}, {"600 Гц", 600, 110, 2},
          {"600 Гц", 600, 166, 3}},
         {{"400 Гц", 1, 84, {}, {}, 336}, {"600 Гц", 2, 55.5, 0.70710678118654757, 0.5, 333, 3}}},
        {"hidden frequencies group by their letter",
         {{"Б", 800, 0, 0}, {"А", 800, 41, 1}, {"Б", 800, 42, 1}},
         {{"Б", 1, 42, {}, {}, 336}, {"А", 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<lab::JournalRecord> records;
        for (const Maximum &m : c.recorded)
            records.push_back(record(m));
        const auto results = lab::frequencyResults(records);
        // Must stop here on a mismatch, as the loop indexes both lists by i.
        ASSERT_EQ(results.size(), c.results.size());
        for (size_t i = 0; i < results.size(); ++i) {
            const Expected &want = c.results[i];
            EXPECT_EQ(labelOf(results[i].frequency), want.label);
            EXPECT_EQ(results[i].pairs, want.pairs);
            expectNear(results[i].lambda, want.lambda, "lambda");
            expectNear(results[i].spread, want.spread, "spread");
            expectNear(results[i].error, want.error, "error");
            expectNear(results[i].speed, want.speed, "speed");
            expectNear(results[i].speedError, want.speedError, "speed error");
        }
    }
}

// The grading's own wavelength of the journal: by frequency, so a letter
// whose records came from an earlier deal still counts where it was heard.
TEST(JournalResults, TheWavelengthAtAFrequencyTakesItsRecordsWhateverTheirLabel)
{
    // At 800 Hz А and Б combine to 42 - 0 = 42, at 400 Hz Б and В to 170 - 83 = 87; 600 Hz has a
    // single maximum and 1000 Hz none, so neither has a wavelength.
    std::vector<lab::JournalRecord> records;
    for (const Maximum &m : std::vector<Maximum>{{"А", 800, 0, 0}, {"Б", 800, 42, 1}, {"Б", 400, 83, 1},
                                                 {"В", 400, 170, 2}, {"В", 600, 55, 1}})
        records.push_back(record(m));
    expectNear(lab::journalWavelength(records, 800), 42, "800 Hz");
    expectNear(lab::journalWavelength(records, 400), 87, "400 Hz");
    EXPECT_EQ(lab::journalWavelength(records, 600), std::nullopt);
    EXPECT_EQ(lab::journalWavelength(records, 1000), std::nullopt);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "answerGrading.h"
#include "teacherSettings.h"

#include "labState.h"
#include "soundModel.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>

namespace {

using lab::Phase;
using lab::SoundModel;
using lab::Verdict;

// An answer as a pupil types it: two decimals and a comma.
std::string typed(double value)
{
    // Two decimals round the wavelength as a pupil would, so the grading has to bear that small
    // loss: 83.333 is judged as 83,33.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string answer(text);
    // This relies on snprintf writing a point, as it does in the C locale a program starts with;
    // without one, find would return npos and the index would be out of range.
    answer[answer.find('.')] = ',';
    return answer;
}

// The other settings keep their defaults, so a test using this follows any change to them.
lab::TeacherSettings settingsOf(SoundModel model, Phase phase)
{
    lab::TeacherSettings settings;
    settings.soundModel = model;
    settings.phase = phase;
    settings.gradeAnswer = true;
    return settings;
}

// Every place the bench marks as a maximum, every frequency, both models and
// both phases: the pupil reads a, b and the order off the bench and works
// the wavelength out as the guide says, d / k, or d / (k + ½) when the
// loudspeakers are in antiphase in the physical model.
TEST(AnswerGrading, EveryHonestReadingIsRightAndOneFifteenPercentOffWrong)
{
    // The tolerance is the teacher's default rather than a fixed number. It has to stay clearly
    // below 15 %, or the answers meant to be wrong would pass.
    const int32_t tolerance = lab::TeacherSettings().tolerancePercent;
    int honest = 0, right = 0, offWrong = 0;
    for (const SoundModel model : {SoundModel::Described, SoundModel::Physical})
        for (const Phase phase : {Phase::InPhase, Phase::Antiphase})
            for (const lab::FrequencyRow &row : lab::kFrequencyTable) {
                const lab::TeacherSettings settings = settingsOf(model, phase);
                const lab::AnswerKey key = lab::answerKey(row.lambda_cm, settings);
                // The phase matters only in the physical model. Under the described model both
                // phases must grade alike, so the pupil divides by the plain order there.
                const bool antiphase = model == SoundModel::Physical && phase == Phase::Antiphase;
                // These are the first and last left edges the microphone can take, so the loop
                // visits 710 places for each frequency, model and phase.
                for (int32_t left = 100; left <= 809; ++left) {
                    const lab::InterferenceResult bench = lab::evaluateInterference(left, row.lambda_cm, 1000, settings);
                    // In phase, order 0 would mean dividing by zero, so the places round the
                    // centre are left out. In antiphase order 0 stays in, because its divisor is
                    // ½.
                    if (!bench.maximum || (!antiphase && bench.order == 0))
                        continue;
                    // Doubling both parts of d / (k + ½) keeps the divisor whole: d = 125 with k =
                    // 1 gives 250 / 3 = 83.33. The double operand in each branch prevents integer
                    // division.
                    const double wavelength = antiphase ? 2.0 * bench.d / (2 * bench.order + 1)
                                                        : double(bench.d) / bench.order;
                    // The reading goes in as text, as from the answer fields, so the path
                    // difference is worked out again from a and b instead of being copied from the
                    // bench.
                    const lab::PupilReading pupil = lab::pupilReading(
                        std::to_string(bench.a), std::to_string(bench.b), std::to_string(bench.order));
                    SCOPED_TRACE(std::string(model == SoundModel::Physical ? "physical" : "described")
                                 + (phase == Phase::Antiphase ? ", antiphase, " : ", in phase, ")
                                 + std::to_string(row.ton) + " Hz, left edge " + std::to_string(left) + ", d "
                                 + std::to_string(bench.d) + ", order " + std::to_string(bench.order));
                    ++honest;
                    const auto verdict = lab::judgeAnswer(typed(wavelength), key, pupil, tolerance);
                    EXPECT_EQ(verdict, Verdict::Correct) << typed(wavelength);
                    right += verdict == Verdict::Correct;
                    // The same reading is judged twice more with a spoilt wavelength. Were the
                    // tolerance applied to a range that is too wide, one of these would come out
                    // right.
                    const auto high = lab::judgeAnswer(typed(wavelength * 1.15), key, pupil, tolerance);
                    const auto low = lab::judgeAnswer(typed(wavelength * 0.85), key, pupil, tolerance);
                    EXPECT_EQ(high, Verdict::Wrong) << typed(wavelength * 1.15);
                    EXPECT_EQ(low, Verdict::Wrong) << typed(wavelength * 0.85);
                    // Each place adds up to two here, which is why the summary sets this count
                    // against 2 * honest.
                    offWrong += (high == Verdict::Wrong) + (low == Verdict::Wrong);
                }
            }
    // The EXPECT checks above do not end the test, so the totals are printed after failures too
    // and show how widespread they are.
    std::printf("honest readings graded right: %d of %d; 15 %% off graded wrong: %d of %d\n", right, honest,
                offWrong, 2 * honest);
    EXPECT_GT(honest, 1000); // the table above really walked the marked places
}

// 400 Hz in phase: the first maximum's honest readings run from 84 to 91,
// the third's from 83,33 to 85,67.
TEST(AnswerGrading, ThePupilsOrderAndPathDifferenceChooseThePlacesJudgedAgainst)
{
    // 83 is the whole-centimetre wavelength for 400 Hz; the places this key accepts follow from it
    // and the phase.
    const lab::AnswerKey key = lab::answerKey(83, settingsOf(SoundModel::Described, Phase::InPhase));
    struct Case {
        const char *what;
        lab::PupilReading pupil;
        const char *answer;
        Verdict verdict;
    };
    // With a tolerance of 10 %, order 3 alone reaches up to 85,67 · 1,1 = 94,23, so 93 passes and
    // 95 fails. Adding d = 250 leaves 250 / 3 = 83,33, whose upper limit of 91,67 admits 91,6 but
    // not 92. A d of 100 fits no third maximum, so the order alone decides and 93 passes again.
    const Case cases[] = {
        {"no reading: any maximum", {}, "91", Verdict::Correct},
        {"no reading: any maximum", {}, "100", Verdict::Correct},  // within 10 % of 91
        {"no reading, far off", {}, "101", Verdict::Wrong},
        {"order 3: its own readings only", {3, std::nullopt}, "95", Verdict::Wrong},
        {"order 3", {3, std::nullopt}, "93", Verdict::Correct},
        {"order 3 at d = 250: 83,33", {3, 250}, "92", Verdict::Wrong},
        {"order 3 at d = 250", {3, 250}, "91,6", Verdict::Correct},
        {"a path difference that is no maximum of the order", {3, 100}, "93", Verdict::Correct},
        {"the centre: nothing to divide by, any maximum", {0, 1}, "91", Verdict::Correct},
        {"an order never marked, any maximum", {40, 3000}, "75", Verdict::Correct},
        {"an order never marked, far off", {40, 3000}, "60", Verdict::Wrong},
        {"the exact answer", {1, 91}, "82,5", Verdict::Correct},
        {"metres, not centimetres", {1, 91}, "0,83", Verdict::Wrong},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.answer);
        EXPECT_EQ(lab::judgeAnswer(c.answer, key, c.pupil, 10), c.verdict);
    }
}

TEST(AnswerGrading, TheJournalsWavelengthCountsBesideTheBenchs)
{
    // Not const, because the same key is judged before and after it gets a journal wavelength.
    lab::AnswerKey key = lab::answerKey(55, settingsOf(SoundModel::Described, Phase::InPhase));
    const lab::PupilReading atThirdMaximum{3, 165}; // 55 cm exactly
    // 55 · 1,1 = 60,5, so 62 is too high while only the bench's own value counts.
    EXPECT_EQ(lab::judgeAnswer("62", key, atThirdMaximum, 10), Verdict::Wrong);
    // The journal's value widens what is accepted, but with the same tolerance: 57,5 · 1,1 = 63,25
    // lets 62 through and still refuses 64.
    key.journalWavelength = 57.5;
    EXPECT_EQ(lab::judgeAnswer("62", key, atThirdMaximum, 10), Verdict::Correct);
    EXPECT_EQ(lab::judgeAnswer("64", key, atThirdMaximum, 10), Verdict::Wrong);
}

TEST(AnswerGrading, ReadsTheAnswerFieldsAsThePupilFilledThem)
{
    const lab::AnswerKey key = lab::answerKey(33, settingsOf(SoundModel::Described, Phase::InPhase));
    EXPECT_EQ(lab::judgeAnswer("", key, {}, 10), std::nullopt);  // empty: no try
    EXPECT_EQ(lab::judgeAnswer(",", key, {}, 10), std::nullopt); // no digit: no try
    // A comma with no decimals after it still reads as the whole number 33.
    EXPECT_EQ(lab::judgeAnswer("33,", key, {}, 10), Verdict::Correct);
    // A leading comma reads as 0,5. It holds a digit, so it counts as a try and is judged wrong
    // rather than passed over.
    EXPECT_EQ(lab::judgeAnswer(",5", key, {}, 10), Verdict::Wrong);

    const lab::PupilReading full = lab::pupilReading("420", "354", "2");
    EXPECT_EQ(full.order, 2);
    EXPECT_EQ(full.pathDifference, 66);
    // The path difference is a size without a sign, so entering a and b the other way round
    // changes nothing. The empty order leaves it intact: the two parts are read independently.
    const lab::PupilReading swapped = lab::pupilReading("354", "420", "");
    EXPECT_EQ(swapped.order, std::nullopt);
    EXPECT_EQ(swapped.pathDifference, 66);
    // Each row spoils both parts. A path difference needs two whole numbers, so an empty field or
    // 4,2 gives none; an order must be whole and fit an int32_t, and 2147483648 is one above the
    // largest.
    for (const auto &[a, b, order] : {std::tuple{"", "354", "1,5"}, {"4,2", "1", ","}, {"99999999", "", "2147483648"}}) {
        const lab::PupilReading partial = lab::pupilReading(a, b, order);
        EXPECT_EQ(partial.order, std::nullopt) << order;
        EXPECT_EQ(partial.pathDifference, std::nullopt) << a << " " << b;
    }
}

// Three wrong tries and a right one, under each choice of the teacher's.
TEST(AnswerGrading, ShowsTheExpectedValueAsTheTeacherChose)
{
    using lab::ExpectedShown;
    // The row with 20 tries shows that AfterTries also gives way to a right answer: the value
    // appears at the fourth try, long before the limit. The row with 1 shows it from the first
    // try, wrong as that is.
    const struct {
        ExpectedShown shown;
        int32_t tries;
        std::array<bool, 4> after; // each try
    } cases[] = {
        {ExpectedShown::Never, 3, {false, false, false, false}},
        {ExpectedShown::AfterCorrect, 3, {false, false, false, true}},
        {ExpectedShown::AfterTries, 3, {false, false, true, true}},
        {ExpectedShown::AfterTries, 1, {true, true, true, true}},
        {ExpectedShown::AfterTries, 20, {false, false, false, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.shown)) + " after " + std::to_string(c.tries));
        lab::TeacherSettings teacher;
        teacher.expectedShown = c.shown;
        teacher.expectedShownTries = c.tries;
        // Tries count from 1 and the array from 0, hence made - 1 in the lookup.
        for (int32_t made = 1; made <= 4; ++made)
            EXPECT_EQ(lab::mayShowExpected(teacher, made < 4 ? Verdict::Wrong : Verdict::Correct, made),
                      c.after[size_t(made - 1)])
                << "try " << made;
    }
}

} // namespace

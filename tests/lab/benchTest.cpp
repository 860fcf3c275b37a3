// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench.h"
#include "hiddenFrequency.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(Bench, TheMicrophoneStaysOnTheRailOnWhateverScaleItIsAskedFor)
{
    lab::Bench bench;
    for (const auto &[asked, place] : {std::pair{INT_MIN, 100}, {99, 100}, {100, 100}, {487, 487}, {809, 809},
                                       {810, 809}, {INT_MAX, 809}}) {
        bench.moveMicrophone(asked);
        EXPECT_EQ(bench.place(), place) << asked;
        EXPECT_EQ(lab::shownPlace(asked), place - 100) << asked;
        EXPECT_EQ(lab::modelPlace(lab::shownPlace(asked)), place) << asked;
    }
}

// What the loudspeakers play is heard only while the generator is on; the
// described model plays the level after a new level until the microphone
// moves, the physical one the sound where it stands.
TEST(Bench, TheReadingHearsWhatIsPlayed)
{
    lab::Bench bench;
    bench.moveMicrophone(487); // the centre: a maximum
    EXPECT_EQ(bench.test().amplitude, 0);
    EXPECT_EQ(bench.playedAmplitude(), 2000);
    bench.setGeneratorOn(true);
    EXPECT_EQ(bench.reading().amplitude, 2000);
    bench.chooseLevel(3000);
    bench.playSelection();
    EXPECT_EQ(bench.reading().amplitude, 3000);
    EXPECT_TRUE(bench.reading().maximum);

    lab::TeacherSettings physical;
    physical.soundModel = lab::SoundModel::Physical;
    physical.phase = lab::Phase::Antiphase;
    EXPECT_TRUE(bench.setTeacher(physical));
    EXPECT_FALSE(bench.setTeacher(physical));
    bench.playSelection();
    EXPECT_EQ(bench.reading().amplitude, 0); // the waves cancel at the centre
    EXPECT_FALSE(bench.reading().maximum);
}

TEST(Bench, AHiddenFrequencyIsRecordedWithItsButton)
{
    lab::Bench bench;
    EXPECT_EQ(bench.recordedFrequency(), (lab::RecordedFrequency{400, lab::RecordedFrequency::kShown}));
    lab::TeacherSettings hidden;
    hidden.hiddenFrequency = true;
    bench.setTeacher(hidden);
    bench.setFrequencyButtons(lab::hiddenFrequencyButtons(lab::dealFrequencies(7)));
    ASSERT_TRUE(bench.frequenciesLettered());
    for (size_t button = 0; button < bench.frequencyButtons().size(); ++button) {
        const lab::FrequencyRow &row = bench.frequencyButtons()[button];
        bench.chooseFrequency(row.ton, row.lambda_cm);
        EXPECT_EQ(bench.recordedFrequency(), (lab::RecordedFrequency{row.ton, int32_t(button)}));
    }
}

} // namespace

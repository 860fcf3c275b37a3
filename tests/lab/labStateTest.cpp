#include "labState.h"

#include <gtest/gtest.h>

namespace {

TEST(LabState, StartsWithTheGeneratorOffAt400HzLevel1000)
{
    lab::ch_amp[0] = 1234;
    lab::gen_on = 1;
    lab::resetLabState();
    EXPECT_EQ(lab::gen_on, 0);
    EXPECT_EQ(lab::lev, 1000);
    EXPECT_EQ(lab::ton, 400);
    EXPECT_EQ(lab::lambda_cm, 83);
    EXPECT_EQ(lab::dragging, 0);
    for (int ch : {lab::kLeft, lab::kRight}) {
        EXPECT_EQ(lab::ch_freq[ch], 0);
        EXPECT_EQ(lab::ch_amp[ch], 0);
        EXPECT_EQ(lab::ch_time[ch], 0.0);
    }
}

TEST(LabState, FrequencyTableHoldsTheRoundedWavelengths)
{
    // Each wavelength is 330 m/s over the frequency, in whole centimetres,
    // with 82.5 and 41.25 held as 83 and 41.
    const int expected[][2] = {{400, 83}, {600, 55}, {800, 41}, {1000, 33}};
    for (size_t i = 0; i < lab::kFrequencyTable.size(); ++i) {
        EXPECT_EQ(lab::kFrequencyTable[i].ton, expected[i][0]);
        EXPECT_EQ(lab::kFrequencyTable[i].lambda_cm, expected[i][1]);
    }
}

TEST(LabState, BothChannelsChangeTogether)
{
    lab::resetLabState();
    lab::setBothFrequencies(600);
    lab::setBothAmplitudes(3000);
    lab::ch_time[0] = 1.5;
    lab::ch_time[1] = 1.5;
    lab::resetBothRunningTimes();
    for (int ch : {lab::kLeft, lab::kRight}) {
        EXPECT_EQ(lab::ch_freq[ch], 600);
        EXPECT_EQ(lab::ch_amp[ch], 3000);
        EXPECT_EQ(lab::ch_time[ch], 0.0);
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "labState.h"

#include <gtest/gtest.h>

namespace {

TEST(LabState, StartsWithTheGeneratorOffAt400HzLevel1000)
{
    const lab::LabState state;
    EXPECT_EQ(state.gen_on, 0);
    EXPECT_EQ(state.lev, 1000);
    EXPECT_EQ(state.ton, 400);
    EXPECT_EQ(state.lambda_cm, 83);
    // The start tone is the table's first row.
    EXPECT_EQ(state.ton, lab::kFrequencyTable.front().ton);
    EXPECT_EQ(state.lambda_cm, lab::kFrequencyTable.front().lambda_cm);
    EXPECT_EQ(state.lev, lab::kLevelTable.front().lev);
    // The lesson as the lab has always given it, until a teacher chooses.
    EXPECT_EQ(state.teacher, lab::TeacherSettings{});
    EXPECT_EQ(state.teacher.soundModel, lab::SoundModel::Described);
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

} // namespace

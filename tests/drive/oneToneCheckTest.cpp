// SPDX-License-Identifier: GPL-3.0-or-later
// The drive's "one tone at a time" check on sound made by the lab's own
// synthesis, block by block as the audio thread makes it: what one thread
// plays passes however its settings change; what two threads playing at once
// would give through the sound server's mixing fails.

#include "oneToneCheck.h"

#include <toneSynthesis.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

struct Setting {
    int freq;
    int amp;
};

// One stereo block per setting, continuing the running time, as one audio
// thread plays them; a setting of amplitude 0 stands for a pause in the sound.
std::vector<int16_t> played(const std::vector<Setting> &blocks, double startTime = 0)
{
    std::vector<int16_t> sound;
    double time = startTime;
    std::vector<int16_t> channel(tone::kFramesPerBlock), stereo(tone::kStereoSamplesPerBlock);
    for (const Setting &block : blocks) {
        tone::GenTone(channel.data(), block.freq, block.amp, tone::kStereoSamplesPerBlock, time);
        tone::MixStereo(stereo.data(), channel.data(), channel.data(), tone::kStereoSamplesPerBlock);
        sound.insert(sound.end(), stereo.begin(), stereo.end());
    }
    return sound;
}

// The sound server adds the streams and clips the sum to 16 bits.
std::vector<int16_t> mixed(const std::vector<int16_t> &a, const std::vector<int16_t> &b)
{
    std::vector<int16_t> sum(std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] = static_cast<int16_t>(std::clamp(a[i] + b[i], -32768, 32767));
    return sum;
}

std::vector<Setting> steady(Setting setting, int blocks)
{
    return std::vector<Setting>(blocks, setting);
}

drive::ToneCheck checked(const std::vector<int16_t> &sound)
{
    return drive::checkOneLabTone(sound, testsupport::kLeftChannel);
}

TEST(OneToneCheck, OneThreadPassesThroughEveryChangeOfItsSettings)
{
    // Each frequency and level, a maximum's doubling, switching off and on,
    // and a change at nearly every block: only the frames around each jump
    // are unexplained.
    const std::vector<Setting> busy{{400, 1000}, {400, 2000}, {600, 2000}, {600, 0},   {800, 3000},
                                    {1000, 8000}, {1000, 4000}, {400, 4000}, {0, 0},   {600, 1000},
                                    {800, 6000}, {800, 6000},  {1000, 1000}, {400, 3000}, {600, 8000}};
    const drive::ToneCheck check = checked(played(busy));
    EXPECT_GT(check.soundingFrames, busy.size() * tone::kFramesPerBlock / 2);
    EXPECT_LT(check.unexplainedShare(), 0.05) << check.unexplainedFrames << " of " << check.soundingFrames;

    for (const auto &row : {Setting{400, 1000}, Setting{1000, 8000}}) {
        const drive::ToneCheck quiet = checked(played(steady(row, 4), 3600.0));
        EXPECT_EQ(quiet.unexplainedFrames, 0u) << row.freq << " Hz at " << row.amp << ", an hour into play";
    }
}

TEST(OneToneCheck, TwoThreadsPlayingAtOnceFail)
{
    struct Case {
        Setting first, second;
    };
    // A quick off-on that left the old thread playing beside the new one,
    // at another frequency; the closest pair at the lowest level is hardest.
    for (const Case &c : {Case{{400, 1000}, {600, 1000}},
                          Case{{400, 4000}, {1000, 1000}},
                          Case{{800, 2000}, {1000, 8000}}}) {
        const auto sound = mixed(played(steady(c.first, 6)), played(steady(c.second, 6), 0.0123));
        const drive::ToneCheck check = checked(sound);
        EXPECT_GT(check.unexplainedShare(), 0.9)
            << c.first.freq << " Hz with " << c.second.freq << " Hz: " << check.unexplainedFrames << " of "
            << check.soundingFrames;
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// A saved-mode record is left by a crash or planted by anyone who can write
// the folder: only a line of numbers a screen can really have is a record.

#include "modeRecord.h"

#include <gtest/gtest.h>

namespace {

using platform::ModeRecord;
using platform::parseModeRecord;

TEST(ModeRecord, ReadsBackWhatItWrites)
{
    const ModeRecord record{4321, {{1280, 1024}, 75025}};
    EXPECT_EQ(parseModeRecord(platform::formatModeRecord(record)), record);
    EXPECT_EQ(parseModeRecord("1 32767 1 1000000"), (ModeRecord{1, {{32767, 1}, 1000000}}));
}

struct BadRecord {
    const char *title;
    const char *text;
};

class BadModeRecord : public testing::TestWithParam<BadRecord> {};

TEST_P(BadModeRecord, IsNoRecord)
{
    EXPECT_EQ(parseModeRecord(GetParam().text), std::nullopt) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Planted, BadModeRecord,
    testing::Values(BadRecord{"Empty", ""}, BadRecord{"Words", "abc def"},
                    BadRecord{"NegativeSize", "1 -1024 -768 0"},
                    // A uint16_t would read 65536 + 1024 as 1024.
                    BadRecord{"SizeBeyondSixteenBits", "1 66560 768 0"},
                    BadRecord{"SizeBeyondAnyScreen", "1 32768 768 0"}, BadRecord{"ZeroSize", "1 0 768 0"},
                    BadRecord{"RateBeyondAThousandHertz", "1 1024 768 1000001"},
                    BadRecord{"NegativeRate", "1 1024 768 -1"}, BadRecord{"NoOwner", "0 1024 768 0"},
                    BadRecord{"OwnerBeyondAnyPid", "4194305 1024 768 0"},
                    BadRecord{"TooFewNumbers", "1 1024 768"}, BadRecord{"TooManyNumbers", "1 1024 768 0 5"},
                    BadRecord{"PlusSign", "1 +1024 768 0"}, BadRecord{"TrailingText", "1 1024 768 0x"},
                    BadRecord{"TwoLines", "1 1024 768 0\n1 1280 1024 0\n"},
                    BadRecord{"NumberOverflow", "1 1024 768 99999999999999999999"}),
    [](const testing::TestParamInfo<BadRecord> &info) { return std::string(info.param.title); });

} // namespace

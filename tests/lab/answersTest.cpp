// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers.h"
#include "labState.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct KeyCase {
    unsigned char typed;
    const char *text;
    char inserted; // 0: discarded
};

TEST(AnswerKeys, OnlyDigitsBackspaceAndOneCommaPass)
{
    const KeyCase cases[] = {
        {'0', "", '0'},   {'5', "1,", '5'}, {'9', "12", '9'},
        {8, "1,5", 8},                      // backspace
        {'.', "1", ','},                    // full stop becomes a comma
        {',', "1", ','},  {',', "", ','},
        {',', "1,5", 0},  {'.', "1,5", 0},  // a second comma anywhere
        {',', ",15", 0},  {'.', "15,", 0},
        {'a', "", 0},     {'Z', "1", 0},    {'-', "", 0},  {'+', "", 0},  {' ', "1", 0},
        {0xE0, "", 0},                      // a Cyrillic letter in code page 1251
        {3, "1", 0},      {22, "1", 0},     {24, "1", 0},  {26, "1", 0}, // Ctrl+C, V, X, Z
        {13, "1", 0},     {27, "1", 0},  {127, "1", 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(lab::filterAnswerKey(c.typed, c.text), c.inserted)
            << "typed " << int(c.typed) << " into \"" << c.text << "\"";
    }
}

TEST(AnswerText, PassesAsIfTypedOrNotAtAll)
{
    struct Case {
        const char *inserted;
        const char *text;
        std::optional<std::string> accepted;
    };
    const Case cases[] = {
        {"", "1", ""},
        {"2025", "", "2025"},
        {"1.5", "", "1,5"},
        {"1,5", "", "1,5"},
        {"5", "1,", "5"},
        {",5", "1,2", std::nullopt},  // the text holds a comma already
        {"1.2.", "", std::nullopt},   // two of them
        {"12a", "", std::nullopt},    // refused whole, not cut down
        {"-3", "", std::nullopt},
        {"3 ", "", std::nullopt},
        {"1\b", "", std::nullopt},    // a backspace edits, it is not text
        {"\xD0\xB8", "", std::nullopt}, // a Cyrillic letter in UTF-8
    };
    for (const Case &c : cases) {
        EXPECT_EQ(lab::filterAnswerText(c.inserted, c.text), c.accepted)
            << "\"" << c.inserted << "\" into \"" << c.text << "\"";
    }
}

TEST(AnswerCheck, ShowsTheExpectedWavelengthWithTheLocaleSeparator)
{
    const std::pair<int, const char *> cases[] = {
        {400, "82,50"}, {600, "55,00"}, {800, "41,25"}, {1000, "33,00"}};
    for (const auto &[ton, text] : cases) {
        EXPECT_EQ(lab::checkText(ton, ","), text);
        std::string withPoint = text;
        withPoint[withPoint.find(',')] = '.';
        EXPECT_EQ(lab::checkText(ton, "."), withPoint);
    }
}

} // namespace

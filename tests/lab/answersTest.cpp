#include "answers.h"
#include "labState.h"

#include <gtest/gtest.h>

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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers.h"

#include <charconv>

namespace lab {

namespace {
constexpr unsigned char kBackspace = 8;
constexpr char kDiscard = 0;
} // namespace

char filterAnswerKey(unsigned char typed, std::string_view currentText, char separator)
{
    if (typed == kBackspace || (typed >= '0' && typed <= '9'))
        return static_cast<char>(typed);
    if (typed == '.' || typed == ',') {
        // The whole text counts: a selected comma the key would replace still
        // blocks a second one.
        return currentText.find(separator) == std::string_view::npos ? separator : kDiscard;
    }
    return kDiscard;
}

std::optional<std::string> filterAnswerText(std::string_view inserted, std::string_view currentText,
                                            char separator)
{
    std::string text(currentText);
    std::string accepted;
    for (const char typed : inserted) {
        const char key = filterAnswerKey(static_cast<unsigned char>(typed), text, separator);
        if (key == kDiscard || key == static_cast<char>(kBackspace))
            return std::nullopt;
        accepted += key;
        text += key;
    }
    return accepted;
}

double expectedWavelength(int32_t ton)
{
    return 330.0 / ton * 100.0;
}

std::string checkText(int32_t ton, std::string_view decimalSeparator)
{
    // to_chars ignores the C locale, so "." below is always the point it wrote.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, expectedWavelength(ton),
                                       std::chars_format::fixed, 2);
    std::string text(digits, written.ptr);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

} // namespace lab

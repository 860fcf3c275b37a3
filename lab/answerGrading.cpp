// SPDX-License-Identifier: GPL-3.0-or-later
#include "answerGrading.h"

#include "answers.h"
#include "teacherSettings.h"

#include <charconv>
#include <cmath>
#include <string>

namespace lab {

std::optional<double> answerValue(std::string_view text)
{
    if (text.find_first_of("0123456789") == std::string_view::npos)
        return std::nullopt;
    // from_chars reads a point whatever the C locale, and stops at the end of the number.
    std::string number = text.front() == ',' ? "0" + std::string(text) : std::string(text);
    if (const auto comma = number.find(','); comma != std::string::npos)
        number[comma] = '.';
    double value = 0;
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (read.ec != std::errc())
        return std::nullopt;
    return value;
}

std::optional<Grade> gradeAnswer(std::string_view answer, int32_t ton, const TeacherSettings &teacher,
                                 int32_t wrongTries)
{
    const std::optional<double> value = answerValue(answer);
    if (!value)
        return std::nullopt;
    const double expected = expectedWavelength(ton);
    const bool right = std::abs(*value - expected) <= expected * teacher.tolerancePercent / 100.0;
    if (right)
        return Grade{Verdict::Correct, mayShowExpected(teacher, Verdict::Correct, wrongTries + 1), wrongTries};
    const int32_t wrong = wrongTries + 1;
    return Grade{Verdict::Wrong, mayShowExpected(teacher, Verdict::Wrong, wrong), wrong};
}

} // namespace lab

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rules of the answer fields under the bench: which typed characters they
// accept, and the wavelength the check shows for comparison.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lab {

// Given the 8-bit code of a typed character and the edit's current text,
// returns the character to insert, or 0 to discard it. Digits and backspace
// pass; "." and "," both become the language's decimal separator (a comma in
// Russian, a full stop in English), which passes only if the text holds none
// yet.
char filterAnswerKey(unsigned char typed, std::string_view currentText, char separator = ',');

// Text that reaches an edit other than by a typed key (pasted, dropped,
// committed by an input method) is held to the same rule, as if its
// characters were typed one after the other into currentText: the text to
// insert, either separator made the language's one, or nothing when the rule
// would refuse any of its characters. A backspace, which edits rather than
// types, is refused.
std::optional<std::string> filterAnswerText(std::string_view inserted, std::string_view currentText,
                                            char separator = ',');

// 330 m/s over the frequency, in centimetres.
double expectedWavelength(int32_t ton);

// The expected wavelength in fixed point with two decimals, written with the
// given decimal separator ("82,50" for 400 Hz with a comma).
std::string checkText(int32_t ton, std::string_view decimalSeparator);

} // namespace lab

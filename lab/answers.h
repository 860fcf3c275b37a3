#pragma once
// Rules of the answer fields under the bench: which typed characters they
// accept, and the wavelength the check shows for comparison.

#include <cstdint>
#include <string>
#include <string_view>

namespace lab {

// Given the 8-bit code of a typed character and the edit's current text,
// returns the character to insert, or 0 to discard it. Digits and backspace
// pass; "." becomes ","; a comma passes only if the text holds none yet.
char filterAnswerKey(unsigned char typed, std::string_view currentText);

// 330 m/s over the frequency, in centimetres.
double expectedWavelength(int32_t ton);

// The expected wavelength in fixed point with two decimals, written with the
// given decimal separator ("82,50" for 400 Hz with a comma).
std::string checkText(int32_t ton, std::string_view decimalSeparator);

} // namespace lab

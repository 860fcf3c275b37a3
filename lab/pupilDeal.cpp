// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupilDeal.h"

namespace lab {

namespace {

// Hashes the class seed, class and pupil name into one number that seeds dealFrequencies. Both
// names pass through dealName first, so extra spaces do not change the deal.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// FNV-1a: the same bytes give the same deal on every PC.
uint32_t mixed(uint32_t hash, std::string_view bytes)
{
    for (const char c : bytes) {
        hash ^= uint8_t(c);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

std::string dealName(std::string_view name)
{
    std::string out;
    bool space = false;
    for (const char c : name) {
        if (isSpace(c)) {
            // The space is only noted here and written before the next character, so one at the
            // end is dropped.
            space = !out.empty();
            continue;
        }
        if (space)
            out += ' ';
        space = false;
        out += c;
    }
    return out;
}

FrequencyDeal pupilDeal(uint32_t classSeed, std::string_view schoolClass, std::string_view pupil)
{
    uint32_t hash = 2166136261u;
    // Shifts fix the byte order, lowest first, on any machine.
    const char seed[4] = {char(classSeed), char(classSeed >> 8), char(classSeed >> 16), char(classSeed >> 24)};
    hash = mixed(hash, std::string_view(seed, sizeof seed));
    hash = mixed(hash, dealName(schoolClass));
    // dealName leaves no line break, so "9A" with "B" and "9" with "AB" hash different bytes.
    hash = mixed(hash, std::string_view("\n", 1));
    hash = mixed(hash, dealName(pupil));
    return dealFrequencies(hash);
}

} // namespace lab

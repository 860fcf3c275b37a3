// SPDX-License-Identifier: GPL-3.0-or-later
#include "modeRecord.h"

#include <charconv>

namespace platform {
namespace {

// Writes a record as four decimal numbers on one line and reads it back strictly. parseModeRecord
// calls takeNumber once for each field, in order, and each call checks the range and cuts what it
// read off the text. "1234 1920 1080 60000" gives process 1234, 1920 by 1080, at 60 Hz.
constexpr uint32_t kMaxScreenSide = 32767;
constexpr uint32_t kMaxMilliHertz = 1'000'000;
constexpr uint32_t kMaxPid = 4'194'304; // the kernel's limit

// The next number and the one space after it (a newline after the last).
bool takeNumber(std::string_view &text, uint32_t lowest, uint32_t highest, bool last, uint32_t &value)
{
    // Turns away an empty field, a sign or a second space.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return false;
    // A number too large for 32 bits comes back as an error, so it cannot wrap round into the
    // range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value < lowest || value > highest)
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (last)
        return text.empty() || text == "\n";
    if (text.empty() || text.front() != ' ')
        return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

std::string formatModeRecord(const ModeRecord &record)
{
    return std::to_string(record.owner) + ' ' + std::to_string(record.mode.size.width) + ' '
           + std::to_string(record.mode.size.height) + ' ' + std::to_string(record.mode.refreshMilliHertz) + '\n';
}

std::optional<ModeRecord> parseModeRecord(std::string_view text)
{
    // Read as 32 bits; the limit of 32767 on the sides makes the casts to uint16_t below lossless.
    uint32_t owner = 0, width = 0, height = 0, rate = 0;
    if (!takeNumber(text, 1, kMaxPid, false, owner) || !takeNumber(text, 1, kMaxScreenSide, false, width)
        || !takeNumber(text, 1, kMaxScreenSide, false, height) || !takeNumber(text, 0, kMaxMilliHertz, true, rate))
        return std::nullopt;
    return ModeRecord{static_cast<pid_t>(owner),
                      {{static_cast<uint16_t>(width), static_cast<uint16_t>(height)}, rate}};
}

} // namespace platform

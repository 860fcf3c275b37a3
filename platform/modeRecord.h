// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved-mode record: which lab recorded which mode to put back, as one
// line "PID WIDTH HEIGHT MILLIHERTZ". Anything else is no record: a record
// may be left by a crash, or planted.

#include "displayMode.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

struct ModeRecord {
    pid_t owner = 0;
    VideoMode mode;
    friend bool operator==(const ModeRecord &, const ModeRecord &) = default;
};

// The most a record's text may hold.
constexpr std::size_t kModeRecordLimit = 64;

std::string formatModeRecord(const ModeRecord &record);
// Decimal numbers only, within what a process id and an X screen can be:
// sizes 1 to 32767, rates up to 1000 Hz.
std::optional<ModeRecord> parseModeRecord(std::string_view text);

} // namespace platform

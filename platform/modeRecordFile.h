// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved-mode record as a file in the lab's folder (runtimeFiles.h).
// Every change holds the folder, so that a record read is still the one
// changed: a watchdog finishing late never removes the record a newer lab
// has just written in place of its own.

#include "modeRecord.h"
#include "runtimeFiles.h"

#include <optional>
#include <string>

namespace platform {

// The record under that name, and it is gone.
std::optional<ModeRecord> takeModeRecord(const RuntimeFolder &folder, const std::string &name);
// Written whole in place of any record under that name.
bool writeModeRecord(const RuntimeFolder &folder, const std::string &name, const ModeRecord &record);
// Removes the record only if it is the owner's.
void removeModeRecordOf(const RuntimeFolder &folder, const std::string &name, pid_t owner);

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "modeRecordFile.h"

namespace platform {
namespace {

// Each function takes a Hold on the folder before it reads or writes, so a check and the change
// that follows are one step to other processes that take the Hold too. When the Hold is not
// obtained, nothing is changed.
std::optional<ModeRecord> readRecord(const RuntimeFolder &folder, const std::string &name)
{
    const auto text = folder.read(name, kModeRecordLimit);
    return text ? parseModeRecord(*text) : std::nullopt;
}

} // namespace

std::optional<ModeRecord> takeModeRecord(const RuntimeFolder &folder, const std::string &name)
{
    const RuntimeFolder::Hold hold(folder);
    auto record = readRecord(folder, name);
    // Text that does not parse is no record, and its file stays where it is.
    if (!hold.held() || !record)
        return std::nullopt;
    folder.remove(name);
    return record;
}

bool writeModeRecord(const RuntimeFolder &folder, const std::string &name, const ModeRecord &record)
{
    const RuntimeFolder::Hold hold(folder);
    return hold.held() && folder.replace(name, formatModeRecord(record));
}

void removeModeRecordOf(const RuntimeFolder &folder, const std::string &name, pid_t owner)
{
    const RuntimeFolder::Hold hold(folder);
    const auto record = readRecord(folder, name);
    if (hold.held() && record && record->owner == owner)
        folder.remove(name);
}

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the journal file keeps for a fair lesson: the hidden frequencies'
// deal. Absent from older files, which read as journals without one.

#include "journalRecord.h"

#include <QJsonValue>

#include <optional>

// Null when there is no deal.
QJsonValue dealValue(const std::optional<lab::JournalDeal> &deal);
// False for a deal that is there but malformed or out of range.
bool readDeal(const QJsonValue &value, std::optional<lab::JournalDeal> &deal);

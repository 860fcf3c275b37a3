// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the journal file keeps for a fair lesson: the hidden frequencies'
// deal and the tries. Absent from older files, which read as journals
// without a deal or a try.

#include "journalRecord.h"

#include <QJsonArray>
#include <QJsonValue>

#include <optional>

// Null when there is no deal.
QJsonValue dealValue(const std::optional<lab::JournalDeal> &deal);
// False for a deal that is there but malformed or out of range.
bool readDeal(const QJsonValue &value, std::optional<lab::JournalDeal> &deal);

QJsonArray triesArray(const std::vector<lab::JournalTry> &tries);
// False for tries that are there but malformed or out of range.
bool readTries(const QJsonValue &value, std::vector<lab::JournalTry> &tries);

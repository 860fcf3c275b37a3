// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked results in words, one line per frequency, with decimal commas:
// the same on the journal page and in the report.

#include "journalResults.h"
#include "tries.h"

#include <QStringList>

QStringList resultLines(const std::vector<lab::FrequencyResult> &results);
// The tries of the check, one line per frequency tried.
QStringList triesLines(const std::vector<lab::JournalTry> &tries);
// The speeds of sound the results are compared with.
QString referenceLine();

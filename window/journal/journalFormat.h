// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal file's JSON. Format 2 keeps values only (see
// docs/journal-format.md); format 1, which kept the texts shown in the run
// that made them, is read and turned into values with nothing lost.

#include "journalRecord.h"

#include <QByteArray>

namespace journalformat {

inline constexpr int kVersion = 2;

QByteArray serialise(const lab::JournalContents &contents);

enum class Problem {
    None,
    Broken,     // not JSON, not a journal, cut short, or a field missing or mistyped
    Newer,      // a later version of the lab wrote it
    OutOfRange, // a value the bench or the answer field could never give
    TooMany,    // more records than any journal holds
};
Problem parse(const QByteArray &bytes, lab::JournalContents &out);

} // namespace journalformat

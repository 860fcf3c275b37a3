// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class's shared folder as the teacher's view reads it. Every file there
// may be anyone's: only regular files of a bounded size are read, never
// through a link, and each value is checked before it is marked. A file
// that cannot be taken is listed with the reason. The folder is only read.

#include "classResults.h"
#include "hiddenFrequency.h"
#include "journalRecord.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// A handed-in journal file is read whole only up to this size.
inline constexpr std::size_t kHandInCapBytes = 32u << 20;

struct HandedIn {
    QString fileName;   // the journal's file in the folder
    QString reportName; // its PDF beside it, a regular file; empty when there is none
    lab::JournalContents journal;
    QDateTime at; // when it was handed in; invalid when the file does not say
    QString pc;
    lab::PupilMarks marks;
    // The letters' frequencies as the pupil had them, from the journal; with
    // a deal per pupil and none kept, the pupil's own as the seed deals it.
    std::optional<lab::FrequencyDeal> deal;
    // Dealt per pupil, but the journal's letters are not this pupil's own:
    // the work was done under another name (and marked odd).
    bool foreignDeal = false;
    int versions = 1; // hand-ins of this pupil in the folder, this the latest
};

struct UnreadableFile {
    QString fileName;
    QString reason; // for the teacher
};

struct ClassFolder {
    std::vector<HandedIn> latest; // one per pupil and class, the latest
    std::vector<UnreadableFile> unreadable;
    QString error; // set when the folder itself cannot be read
};

struct ClassMarking {
    int32_t tolerancePercent = 10;
    std::optional<uint32_t> perPupilSeed; // the class's seed when each pupil has a deal of their own
};

// Whether two readings of a folder found the same files with the same
// contents (the marks follow from those).
bool sameReading(const ClassFolder &a, const ClassFolder &b);

// Reads the folder once; safe on any thread.
ClassFolder readClassFolder(const QString &folder, const ClassMarking &marking);

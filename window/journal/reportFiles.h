// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report's and the table's files in the report folder, which may be a
// folder all pupils write: a name made from the pupil's texts that any file
// system takes, and a file that appears whole or not at all and never
// replaces one that is there.

#include "journalRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The texts, then the date and time, as one name that any file system
// takes: no folder separators, control, format or bidi characters, and short
// enough that it fits in 255 bytes of UTF-8 with the extension and a " (2)"
// after a clash; the texts give way, the time stays whole.
QString safeFileStem(const QStringList &texts, const QDateTime &when, const QString &extension);

// "Отчёт <pupil> <class> <date time>", without the extension: no folder
// separators, control, format or bidi characters, and short enough that it
// fits in 255 bytes of UTF-8 with the extension and a " (2)" after a clash.
QString reportFileStem(const lab::JournalContents &contents, const QDateTime &when, const QString &extension);

struct ReportFileSaved {
    bool ok = false;
    QString path;   // where the file went
    QString reason; // why it did not, for the pupil
};

// Writes bytes as a new file in folder named from the journal; with the same
// name taken it becomes "… (2)" and so on.
ReportFileSaved saveReportFile(const QString &folder, const lab::JournalContents &contents, const QString &extension,
                               const QByteArray &bytes);

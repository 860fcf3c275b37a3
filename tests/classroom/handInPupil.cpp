// SPDX-License-Identifier: GPL-3.0-or-later
// One pupil's PC handing in, through the code «Сдать работу» runs:
//   handInPupil FOLDER N [TIME]
// hands in classtest::pupilJournal(N) to FOLDER, at TIME (ISO) or now, from
// a PC named pc-N. Prints the journal's file name; exits 0 when both files
// were written, else prints the pupil's message and exits 1.

#include "classJournals.h"
#include "journal/handIn.h"
#include "journal/journal.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The report is painted with the fonts of a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    const int n = arguments[2].toInt();
    Journal journal;
    journal.replace(classtest::pupilJournal(n));
    const QDateTime at = arguments.size() > 3 ? QDateTime::fromString(arguments[3], Qt::ISODate)
                                              : QDateTime::currentDateTime();
    const HandInResult result = handIn(handInFiles(journal, {arguments[1], QStringLiteral("pc-%1").arg(n), at}));
    std::printf("%s\n", (result.ok ? result.journalName : result.error).toUtf8().constData());
    return result.ok ? 0 : 1;
}

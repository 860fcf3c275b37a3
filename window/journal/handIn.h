// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Сдать работу»: the pupil's journal, as the lab keeps it, and the report
// as a PDF, written as two new files into the class's shared folder. A
// hand-in never replaces a file: handing in again adds a newer one, and a
// name already taken gets " (2)". The local journal is only read.

#include <QByteArray>
#include <QDateTime>
#include <QString>

class Journal;

struct HandInPlace {
    QString folder; // the class's shared folder
    QString pc;     // this computer's name
    QDateTime at;   // local time of the hand-in
};

struct HandInResult {
    bool ok = false;
    QString journalName; // the names the files got in the folder
    QString reportName;
    QString error; // for the pupil, when not ok
};

// What a hand-in writes, made from the journal where it lives (the window's
// thread), so the writing may wait on the network elsewhere.
struct HandInFiles {
    QString folder;
    QString stem;
    QByteArray journal; // the journal as the store writes it, with when and where it was handed in
    QByteArray report;  // the PDF
};
HandInFiles handInFiles(const Journal &journal, const HandInPlace &place);

// Writes the files on any thread; touches nothing but the folder.
HandInResult handIn(const HandInFiles &files);

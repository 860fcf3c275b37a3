// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal as a table for spreadsheets: who and when at the top, then
// the records with numbers in number columns (the frequency in Hz, the
// pupil's wavelength, the checks it took) in the format of the lab's language: ";" and "," in
// Russian, "," and "." in English.

#include <QByteArray>
#include <QDate>

class Journal;

QByteArray journalCsv(const Journal &journal, QDate date);

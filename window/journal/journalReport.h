// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The written report of the lab on A4 pages: title, pupil, class and date,
// the table of records, the worked results, the plot and the conclusion.
// The same drawing goes to a PDF file and to a printer.

#include <QByteArray>
#include <QDate>
#include <QString>

class Journal;
class QPagedPaintDevice;

void paintReport(QPagedPaintDevice &device, const Journal &journal, QDate date);

// The report as a PDF document.
QByteArray reportPdf(const Journal &journal, QDate date);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class table as it leaves the teacher's view: a CSV for spreadsheets,
// in the run's language, and one PDF to print, its texts as the view shows
// them.

#include <QByteArray>
#include <QString>

class ClassTable;

QByteArray classTableCsv(const ClassTable &table);
// Landscape A4 pages under the title, the columns' names above each page's rows.
QByteArray classTablePdf(const ClassTable &table, const QString &title);

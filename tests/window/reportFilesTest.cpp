// SPDX-License-Identifier: GPL-3.0-or-later
// The report's file name from the pupil's texts: whatever was typed, it
// fits a file system's 255 bytes with its extension and a clash's number,
// holds whole characters, no folder and nothing that hides or reorders
// the rest of the name.

#include "journal/reportFiles.h"

#include <gtest/gtest.h>

namespace {

const QDateTime kWhen(QDate(2027, 1, 4), QTime(10, 15, 0));

QString stemFor(const QString &pupil, const QString &schoolClass = QStringLiteral("9 Б"))
{
    lab::JournalContents contents;
    contents.pupil = pupil.toStdString();
    contents.schoolClass = schoolClass.toStdString();
    return reportFileStem(contents, kWhen, QStringLiteral(".pdf"));
}

TEST(ReportFileStem, WhatThePupilTypedBecomesASafeName)
{
    const struct {
        QString pupil, stem;
    } cases[] = {
        {"Иванова Мария", "Отчёт Иванова Мария 9 Б 2027-01-04 10-15-00"},
        {"Иванова/Мария", "Отчёт Иванова_Мария 9 Б 2027-01-04 10-15-00"},
        {"  Иванова\tМария\n", "Отчёт Иванова Мария 9 Б 2027-01-04 10-15-00"},
        // A right-to-left override (U+202E) would show "Иванов" + "fdp.exe" as "Иванов exe.pdf".
        {QString::fromUtf8("Иванов\u202Efdp.exe"), "Отчёт Ивановfdp.exe 9 Б 2027-01-04 10-15-00"},
        {QString::fromUtf8("Ива\u200Bнов\u2066\u2069\uFEFF"), "Отчёт Иванов 9 Б 2027-01-04 10-15-00"},
        {QString::fromUtf8("Иванов\x01\x1b[31m"), "Отчёт Иванов[31m 9 Б 2027-01-04 10-15-00"},
        {"", "Отчёт 9 Б 2027-01-04 10-15-00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(stemFor(c.pupil), c.stem) << c.pupil.toStdString();
    EXPECT_EQ(stemFor("", ""), "Отчёт 2027-01-04 10-15-00");
}

TEST(ReportFileStem, ALongNameIsCutAtACharacterAndKeepsTheTime)
{
    // 133 Cyrillic letters, two bytes each; a four-byte character at the cut.
    for (const QString &pupil : {QString(133, QChar(u'Ж')), QString("Я") + QString::fromUtf8("😀").repeated(80)}) {
        const QString stem = stemFor(pupil);
        const QByteArray bytes = (stem + " (999).pdf").toUtf8();
        EXPECT_LE(bytes.size(), 255) << stem.toStdString();
        EXPECT_GE(bytes.size(), 250) << "only as much cut as needed: " << stem.toStdString();
        EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << "cut inside a character";
        EXPECT_FALSE(stem.contains(QChar::ReplacementCharacter));
        EXPECT_TRUE(stem.startsWith("Отчёт " + pupil.left(20))) << stem.toStdString();
        EXPECT_TRUE(stem.endsWith(" 2027-01-04 10-15-00")) << stem.toStdString();
    }
}

} // namespace

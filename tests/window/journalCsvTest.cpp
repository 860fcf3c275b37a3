// SPDX-License-Identifier: GPL-3.0-or-later
// The journal as a table for spreadsheets, in both of the lab's languages:
// who and when at the top, the frequency as a number in Hz (a letter where
// it is hidden, and then no number), the pupil's wavelength as a number.

#include "journal/journal.h"
#include "journal/journalCsv.h"
#include "journalFixtures.h"
#include "language/labLanguage.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

Journal &journalWithTwoFrequencies(Journal &journal)
{
    lab::JournalContents contents;
    contents.pupil = "Иванова Мария";
    contents.schoolClass = "9 Б";
    lab::JournalRecord seen = journaltest::recordAt(487, 0, 0);
    seen.answer = 82.5;
    // Made with the frequency hidden behind its button's letter, the
    // answer typed in English.
    lab::JournalRecord hidden = journaltest::recordAt(536, 84, 1);
    hidden.frequency = {600, 1};
    hidden.answer = 41.25;
    hidden.verdict = lab::Verdict::Correct;
    contents.records = {seen, hidden};
    journal.replace(contents);
    return journal;
}

QList<QByteArray> csvLines(QDate date)
{
    Journal journal;
    return journalCsv(journalWithTwoFrequencies(journal), date).split('\n');
}

TEST(JournalCsv, InRussianSemicolonsAndDecimalCommas)
{
    const QList<QByteArray> lines = csvLines(QDate(2027, 1, 4));
    const QList<QByteArray> expected = {
        "\xEF\xBB\xBF" "Ученик;Иванова Мария\r",
        "Класс;9 Б\r",
        "Дата;2027-01-04\r",
        "\r",
        "№;Время;Частота, Гц;Буква;Уровень;Место, см;a, см;b, см;Δ, см;Максимум;Амплитуда;Ваша λ, см;Оценка\r",
        "1;10:15:00;400;;1000;387;300;300;0;0;2000;82,5;\r",
        "2;10:15:00;;Б;1000;436;300;384;84;1;2000;41,25;Верно\r",
        "",
    };
    EXPECT_EQ(lines, expected);
}

TEST(JournalCsv, InEnglishCommasAndDecimalPoints)
{
    LabTexts texts = installLanguage(LabLanguage::English);
    const QList<QByteArray> lines = csvLines(QDate(2027, 1, 4));
    texts = {};
    QLocale::setDefault(QLocale::system());

    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], "\xEF\xBB\xBF" "Pupil,Иванова Мария\r");
    EXPECT_EQ(lines[2], "Date,2027-01-04\r");
    EXPECT_TRUE(lines[4].startsWith("No.,Time,\"Frequency, Hz\",Letter,Level,\"Place, cm\",")) << lines[4].toStdString();
    EXPECT_EQ(lines[5], "1,10:15:00,400,,1000,387,300,300,0,0,2000,82.5,\r");
    EXPECT_TRUE(lines[6].startsWith("2,10:15:00,,B,1000,436,300,384,84,1,2000,41.25,Correct")) << lines[6].toStdString();
}

// Without a hidden frequency there is no column of letters.
TEST(JournalCsv, NoLetterColumnWhenEveryFrequencyIsShown)
{
    Journal journal;
    journal.replace(journaltest::bigJournal('A', 2));
    const QList<QByteArray> lines = journalCsv(journal, QDate(2027, 1, 4)).split('\n');
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines[4].startsWith("№;Время;Частота, Гц;Уровень;")) << lines[4].toStdString();
    EXPECT_TRUE(lines[5].startsWith("1;10:15:00;400;1000;0;")) << lines[5].toStdString();
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The journal as a table for spreadsheets, in both of the lab's languages:
// who and when at the top, the frequency as a number in Hz (a letter where
// it is hidden, and then no number), the pupil's wavelength as a number.

#include "journal/journal.h"
#include "journal/journalCsv.h"
#include "journalFixtures.h"
#include "language/labLanguage.h"
#include "realService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

Journal &journalWithTwoFrequencies(Journal &journal)
{
    lab::JournalContents contents;
    contents.pupil = "Иванова Мария";
    contents.schoolClass = "9 Б";
    lab::JournalRecord seen = journaltest::recordAt(487, 0, 0);
    seen.answer = 82.5;
    // Made with the frequency hidden behind its second button's letter.
    lab::JournalRecord hidden = journaltest::recordAt(536, 84, 1);
    hidden.frequency = {600, 1};
    hidden.answer = 41.25;
    hidden.verdict = lab::Verdict::Correct;
    contents.records = {seen, hidden};
    // Two checks at the hidden frequency before it was recorded, one after,
    // and one at 400 Hz.
    contents.tries = {
        {"2026-12-24T10:14:00", hidden.frequency, 30, lab::Verdict::Wrong},
        {"2026-12-24T10:14:30", seen.frequency, 82.5, lab::Verdict::Correct},
        {"2026-12-24T10:15:00", hidden.frequency, 41.25, lab::Verdict::Correct},
        {"2026-12-24T10:20:00", hidden.frequency, 41, lab::Verdict::Correct},
    };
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
        "№;Время;Частота, Гц;Буква;Уровень;Место, см;a, см;b, см;Δ, см;Максимум;Амплитуда;Ваша λ, см;Оценка;Попытки\r",
        "1;10:15:00;400;;1000;387;300;300;0;0;2000;82,5;;1\r",
        "2;10:15:00;;Б;1000;436;300;384;84;1;2000;41,25;Верно;2\r",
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
    EXPECT_EQ(lines[5], "1,10:15:00,400,,1000,387,300,300,0,0,2000,82.5,,1\r");
    EXPECT_EQ(lines[6], "2,10:15:00,,B,1000,436,300,384,84,1,2000,41.25,Correct,2\r");
}

// What a spreadsheet made of each cell: "float 400", "string Б", "" when empty.
using Sheet = std::vector<std::vector<std::string>>;

Sheet readSheet(const QString &flatOds)
{
    QFile file(flatOds);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << flatOds.toStdString();
    QXmlStreamReader xml(&file);
    Sheet sheet;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.qualifiedName() == QLatin1String("table:table-row")) {
            sheet.emplace_back();
        } else if (xml.qualifiedName() == QLatin1String("table:table-cell") && !sheet.empty()) {
            const QXmlStreamAttributes a = xml.attributes();
            const QString type = a.value("office:value-type").toString();
            const QString cell = type == QLatin1String("float") ? "float " + a.value("office:value").toString()
                : type.isEmpty()                               ? QString()
                                                               : type + " " + xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            const int repeated = qMax(1, a.value("table:number-columns-repeated").toInt());
            for (int i = 0; i < qMin(repeated, 20); ++i) // the row's empty rest comes as one cell repeated
                sheet.back().push_back(cell.toStdString());
        }
    }
    return sheet;
}

// The table opened in LibreOffice Calc as a pupil's PC would open it in
// each language: the frequency, the wavelength and the readings are
// numbers, the letter and the names text.
TEST(JournalCsv, CalcTakesTheNumbersAsNumbersInBothLanguages)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    REQUIRE_REAL_SERVICE(!soffice.isEmpty(), "LibreOffice Calc (libreoffice-calc-nogui)");
    const struct {
        LabLanguage language;
        const char *importOptions; // separator, quote, UTF-8, first line, language
    } languages[] = {
        {LabLanguage::Russian, "CSV:59,34,76,1,,1049"},
        {LabLanguage::English, "CSV:44,34,76,1,,2057"},
    };
    for (const auto &each : languages) {
        SCOPED_TRACE(each.importOptions);
        QTemporaryDir scratch;
        LabTexts texts = installLanguage(each.language);
        Journal journal;
        const QByteArray csv = journalCsv(journalWithTwoFrequencies(journal), QDate(2027, 1, 4));
        texts = {};
        QLocale::setDefault(QLocale::system());
        QFile file(scratch.filePath("table.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size());
        file.close();

        QProcess calc;
        calc.start(soffice, {"-env:UserInstallation=" + QUrl::fromLocalFile(scratch.filePath("profile")).toString(),
                             "--headless", QString("--infilter=") + each.importOptions, "--convert-to", "fods",
                             "--outdir", scratch.path(), file.fileName()});
        ASSERT_TRUE(calc.waitForFinished(120000));
        ASSERT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
        const Sheet sheet = readSheet(scratch.filePath("table.fods"));
        ASSERT_GE(sheet.size(), 7u);
        const auto cell = [&](size_t row, size_t column) {
            return column < sheet[row].size() ? sheet[row][column] : std::string();
        };
        EXPECT_EQ(cell(0, 1), "string Иванова Мария");
        EXPECT_EQ(cell(5, 2), "float 400");
        EXPECT_EQ(cell(5, 5), "float 387");
        EXPECT_EQ(cell(5, 11), "float 82.5");
        EXPECT_EQ(cell(6, 2), "");
        EXPECT_EQ(cell(6, 3), each.language == LabLanguage::Russian ? "string Б" : "string B");
        EXPECT_EQ(cell(6, 8), "float 84");
        EXPECT_EQ(cell(6, 11), "float 41.25");
        EXPECT_EQ(cell(6, 13), "float 2");
    }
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

// SPDX-License-Identifier: GPL-3.0-or-later
// The report as a PDF, read back with pdftotext: a conclusion as long as
// its field allows runs on over as many pages as it needs, none of it cut.

#include "journal/journal.h"
#include "journal/journalReport.h"
#include "journalFixtures.h"
#include "realService.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The text of a PDF and its number of pages.
struct PdfText {
    QString text;
    int pages = 0;
};

PdfText readBack(const QByteArray &pdf)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath("report.pdf");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.flush());
    file.close();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                                  QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    PdfText read;
    read.text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // pdftotext ends every page with a form feed.
    read.pages = int(read.text.count(QLatin1Char('\f')));
    return read;
}

QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

TEST(JournalReport, ALongConclusionRunsOnOverPagesAndKeepsAllItsText)
{
    REQUIRE_REAL_SERVICE(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                         "pdftotext (poppler-utils)");
    // Numbered words up to the field's limit, then a word longer than a
    // line, which must wrap too.
    QString conclusion;
    for (int word = 1; conclusion.size() < 30000; ++word)
        conclusion += QStringLiteral("слово%1 ").arg(word, 5, 10, QLatin1Char('0'));
    conclusion += QString(32767 - conclusion.size() - 3, QLatin1Char('x')) + QStringLiteral("end");
    ASSERT_EQ(conclusion.size(), 32767);

    lab::JournalContents contents = journaltest::bigJournal('A', 5);
    contents.conclusion = conclusion.toStdString();
    Journal journal;
    journal.replace(contents);
    const PdfText read = readBack(reportPdf(journal, QDate(2027, 1, 4)));

    const QString text = withoutSpaces(read.text);
    const QString expected = withoutSpaces(QStringLiteral("Вывод: ") + conclusion);
    EXPECT_TRUE(text.contains(expected)) << "only " << text.size() << " of the report's characters were read back";
    // A page holds some 5,000 of its characters.
    EXPECT_GE(read.pages, 6) << read.pages;
}

// A short report keeps its whole conclusion on the page it starts on, a
// line break in it (an edited journal may hold one) where it stands.
TEST(JournalReport, AShortConclusionStaysInOnePiece)
{
    REQUIRE_REAL_SERVICE(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                         "pdftotext (poppler-utils)");
    lab::JournalContents contents = journaltest::bigJournal('A', 5);
    contents.conclusion = "λ ≈ 83 см;\nv ≈ 332 м/с";
    Journal journal;
    journal.replace(contents);
    const PdfText read = readBack(reportPdf(journal, QDate(2027, 1, 4)));
    EXPECT_EQ(read.pages, 1);
    EXPECT_TRUE(read.text.contains(QStringLiteral("Вывод: λ ≈ 83 см;\nv ≈ 332 м/с"))) << read.text.toStdString();
}

} // namespace

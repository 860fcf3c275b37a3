// SPDX-License-Identifier: GPL-3.0-or-later
// «Класс», the teacher's view: the table of the folder's hand-ins, sorted
// and marked, and read again when a pupil hands in.

#include "childProcess.h"
#include "classroom/classExport.h"
#include "classroom/classTable.h"
#include "classroom/classView.h"
#include "journal/handIn.h"
#include "journal/journal.h"
#include "journalFixtures.h"
#include "realService.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// A pupil whose maxima at 400 Hz lie lambda cm apart.
lab::JournalContents pupil(const char *name, int lambda)
{
    lab::JournalContents journal;
    journal.pupil = name;
    journal.schoolClass = "9 Б";
    for (int order = 1; order <= 3; ++order)
        journal.records.push_back(journaltest::recordAt(300, lambda * order, order));
    return journal;
}

void handIn(const QString &folder, lab::JournalContents contents)
{
    Journal journal;
    journal.replace(std::move(contents));
    const HandInResult result = handIn(handInFiles(journal, {folder, QStringLiteral("pc"), QDateTime::currentDateTime()}));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
}

TEST(ClassView, ShowsEachPupilMarkedAndFollowsTheFolder)
{
    QTemporaryDir folder;
    handIn(folder.path(), pupil("Петрова Анна", 83));
    handIn(folder.path(), pupil("Иванов Пётр", 70)); // 15 % off the 82.5 cm expected
    QFile broken(folder.filePath("broken.json"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"format\":");
    broken.close();

    ClassView view(folder.path(), {10, std::nullopt});
    QSignalSpy loaded(&view, &ClassView::loaded);
    view.show();
    ASSERT_TRUE(loaded.wait(10000));
    const auto *shown = view.findChild<QTableView *>("Tbl_class")->model();
    ASSERT_EQ(shown->rowCount(), 3);
    const auto text = [&](int row, int column) { return shown->index(row, column).data().toString(); };
    // Sorted by pupil, the unreadable file among them by its name.
    EXPECT_EQ(text(0, ClassTable::Pupil), "broken.json");
    EXPECT_TRUE(text(0, ClassTable::Marks).startsWith("не прочитан: ")) << text(0, ClassTable::Marks).toStdString();
    EXPECT_EQ(text(1, ClassTable::Pupil), "Иванов Пётр");
    EXPECT_EQ(text(1, ClassTable::Lambda400), "70,0 ± 0,0");
    EXPECT_TRUE(text(1, ClassTable::Marks).contains("400 Гц: λ далеко от 82,5 см")) << text(1, ClassTable::Marks).toStdString();
    EXPECT_EQ(text(2, ClassTable::Pupil), "Петрова Анна");
    EXPECT_EQ(text(2, ClassTable::Speed), "332,0");
    EXPECT_EQ(text(2, ClassTable::Marks), "в порядке");

    // Sorting by λ puts the pupils by their numbers, not their texts.
    view.findChild<QTableView *>("Tbl_class")->sortByColumn(ClassTable::Lambda400, Qt::DescendingOrder);
    EXPECT_EQ(text(0, ClassTable::Pupil), "Петрова Анна");

    // A reading that finds what the last found leaves the table, and the
    // teacher's place in it, as they stand.
    auto *table = view.findChild<QTableView *>("Tbl_class");
    table->setCurrentIndex(shown->index(0, ClassTable::Lambda400));
    QSignalSpy resets(shown, &QAbstractItemModel::modelReset);
    view.findChild<QPushButton *>("ButtonClassReload")->click();
    ASSERT_TRUE(loaded.wait(10000));
    EXPECT_EQ(resets.count(), 0);

    // A pupil hands in meanwhile, and again.
    handIn(folder.path(), pupil("Сидоров Олег", 83));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown->rowCount() == 4; }, 10000));
    handIn(folder.path(), pupil("Сидоров Олег", 82));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (int row = 0; row < shown->rowCount(); ++row)
                if (text(row, ClassTable::Pupil) == "Сидоров Олег" && text(row, ClassTable::Versions) == "2")
                    return true;
            return false;
        },
        10000));
    EXPECT_EQ(shown->rowCount(), 4);
    // The teacher still stands on the same pupil's λ.
    EXPECT_EQ(text(table->currentIndex().row(), ClassTable::Pupil), "Петрова Анна");
    EXPECT_EQ(table->currentIndex().column(), ClassTable::Lambda400);
}

// The table as the teacher prints it and opens it in a spreadsheet: every
// pupil's row with their texts, a long class on more than one page.
TEST(ClassView, TheTableGoesOutWholeAsCsvAndOnePdf)
{
    REQUIRE_REAL_SERVICE(!testsupport::findOnPath("pdftotext").empty(), "pdftotext (poppler-utils)");
    ClassFolder folder;
    for (int n = 1; n <= 60; ++n) {
        HandedIn handedIn;
        handedIn.journal = pupil(("Ученик " + std::to_string(n)).c_str(), 83);
        handedIn.marks = lab::pupilMarks(handedIn.journal, 10);
        folder.latest.push_back(std::move(handedIn));
    }
    folder.unreadable.push_back({"=cmd|' /C calc'!A0.json", "не журнал этой программы или повреждён"});
    ClassTable table;
    table.setFolder(std::move(folder));

    const QByteArray bytes = classTableCsv(table);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString csv = QString::fromUtf8(bytes.mid(3));
    const QStringList lines = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 61);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Ученик;Класс;Отметка;"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[60].startsWith(QStringLiteral("Ученик 60;9 Б;в порядке;"))) << lines[60].toStdString();
    EXPECT_TRUE(lines[60].contains(QStringLiteral(";83,0 ± 0,0;"))) << lines[60].toStdString();
    // A file's name that a spreadsheet would run as a formula stays text.
    EXPECT_TRUE(lines[61].startsWith(QStringLiteral("'=cmd"))) << lines[61].toStdString();

    QTemporaryDir scratch;
    QFile pdf(scratch.filePath("class.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write(classTablePdf(table, QStringLiteral("Класс: 9 Б")));
    pdf.close();
    const testsupport::CommandResult text =
        testsupport::runCommand({"pdftotext", "-layout", pdf.fileName().toStdString(), "-"}, {}, 20s);
    ASSERT_TRUE(text.succeeded());
    for (int n = 1; n <= 60; ++n)
        EXPECT_NE(text.output.find("Ученик " + std::to_string(n) + " "), std::string::npos) << n << '\n' << text.output;
    EXPECT_NE(text.output.find("Класс: 9 Б"), std::string::npos);
    EXPECT_NE(text.output.find('\f'), text.output.rfind('\f')) << "a long class takes more than one page";
}

} // namespace

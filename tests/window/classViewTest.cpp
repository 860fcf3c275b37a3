// SPDX-License-Identifier: GPL-3.0-or-later
// «Класс», the teacher's view: the table of the folder's hand-ins, sorted
// and marked, and read again when a pupil hands in.

#include "classroom/classTable.h"
#include "classroom/classView.h"
#include "journal/handIn.h"
#include "journal/journal.h"
#include "journalFixtures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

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
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The class folder as the teacher's view reads it, where any file may be
// anyone's: links, FIFOs, devices, files too big, broken or of a newer
// format are listed with the reason, never followed, never waited on, and
// the pupils' hand-ins beside them are read and marked.

#include "classJournals.h"
#include "classroom/classFolder.h"
#include "journal/handIn.h"
#include "journal/journal.h"
#include "journal/journalFormat.h"
#include "pupilDeal.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ClassFolderTest : public testing::Test
{
protected:
    QString path(const char *name) const { return folder.filePath(QString::fromUtf8(name)); }
    void write(const char *name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // Pupil n's hand-in, as «Сдать работу» makes it, with the letters dealt as given.
    void handIn(int n, const QDateTime &at, const lab::FrequencyDeal &deal) const
    {
        Journal journal;
        lab::JournalContents contents = classtest::pupilJournal(n);
        contents.deal = lab::dealJournal(7, deal);
        journal.replace(std::move(contents));
        const HandInResult result = ::handIn(handInFiles(journal, {folder.path(), QStringLiteral("pc-%1").arg(n), at}));
        ASSERT_TRUE(result.ok) << result.error.toStdString();
    }

    QTemporaryDir folder;
    QTemporaryDir elsewhere;
};

TEST_F(ClassFolderTest, HostileFilesAreListedWithTheReasonAndTheHandInsBesideThemRead)
{
    const QDateTime morning(QDate(2027, 1, 4), QTime(9, 0));
    const lab::FrequencyDeal own = lab::pupilDeal(1234u, "9 Б", classtest::pupilName(1));
    const lab::FrequencyDeal other = lab::pupilDeal(1234u, "9 Б", classtest::pupilName(9));
    ASSERT_NE(lab::pupilDeal(1234u, "9 Б", classtest::pupilName(2)), other);
    handIn(1, morning, other);
    handIn(1, morning.addSecs(600), own); // a second version, the one shown
    // Pupil 2 did the work under pupil 9's name, then handed it in as their own.
    handIn(2, morning, other);

    const QByteArray good = journalformat::serialise(classtest::pupilJournal(3));
    QFile outside(elsewhere.filePath("pupil3.json"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(good);
    outside.close();
    ASSERT_EQ(::symlink(QFile::encodeName(outside.fileName()).constData(), QFile::encodeName(path("link.json")).constData()), 0);
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(path("zero.json")).constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.json")).constData(), 0644), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.json"));
    write("broken.json", good.left(good.size() / 2));
    write("empty.json", {});
    write("newer.json", QByteArray(good).replace("\"version\":2", "\"version\":99"));
    write("range.json", QByteArray(good).replace("\"order\":1", "\"order\":2147483647"));
    write("notes.txt", "the teacher's own");
    {
        QFile huge(path("huge.json"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(qint64(kHandInCapBytes) + 1)); // sparse: no disk taken
    }
    // A hand-in being written: its temporary file is not the folder's business.
    write(".9 Б Ученик 4.json.tmp", good);

    const ClassFolder read = readClassFolder(folder.path(), {10, 1234u});
    EXPECT_TRUE(read.error.isEmpty());
    ASSERT_EQ(read.latest.size(), 2u);
    std::map<std::string, const HandedIn *> byPupil;
    for (const HandedIn &h : read.latest)
        byPupil[h.journal.pupil] = &h;
    const HandedIn &first = *byPupil.at(classtest::pupilName(1));
    EXPECT_EQ(first.versions, 2);
    EXPECT_EQ(first.at, morning.addSecs(600));
    EXPECT_EQ(first.pc, "pc-1");
    EXPECT_TRUE(first.reportName.endsWith(".pdf"));
    EXPECT_EQ(first.journal.records, classtest::pupilJournal(1).records);
    EXPECT_EQ(first.journal.deal, lab::dealJournal(7, own));
    ASSERT_EQ(first.marks.frequencies.size(), 1u);
    EXPECT_NEAR(*first.marks.frequencies[0].result.lambda, 83.0, 1e-9);
    EXPECT_NEAR(*first.marks.speed, 332.0, 1e-9);
    EXPECT_FALSE(first.marks.odd);
    ASSERT_TRUE(first.deal);
    EXPECT_EQ(*first.deal, own);
    EXPECT_FALSE(first.foreignDeal);
    const HandedIn &second = *byPupil.at(classtest::pupilName(2));
    EXPECT_EQ(second.versions, 1);
    EXPECT_TRUE(second.foreignDeal);
    EXPECT_TRUE(second.marks.odd);

    const std::map<QString, QString> expected{
        {"link.json", "не обычный файл"}, {"zero.json", "не обычный файл"},  {"fifo.json", "не обычный файл"},
        {"folder.json", "не обычный файл"}, {"broken.json", "повреждён"},      {"empty.json", "повреждён"},
        {"newer.json", "более новой версией"}, {"range.json", "вне пределов"}, {"huge.json", "больше 32 МБ"},
        {"notes.txt", "не работа ученика"},
    };
    std::map<QString, QString> unreadable;
    for (const UnreadableFile &file : read.unreadable)
        unreadable[file.fileName] = file.reason;
    ASSERT_EQ(unreadable.size(), expected.size());
    for (const auto &[name, reason] : expected) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(unreadable.count(name));
        EXPECT_TRUE(unreadable[name].contains(reason)) << unreadable[name].toStdString();
    }
    // Only read: everything is as it was.
    EXPECT_EQ(QFile(outside.fileName()).size(), good.size());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
              6 + int(expected.size()) + 1);
}

TEST_F(ClassFolderTest, AFolderThatIsNotThereIsSaid)
{
    const ClassFolder read = readClassFolder(folder.filePath("gone"), {});
    EXPECT_FALSE(read.error.isEmpty());
    EXPECT_TRUE(read.latest.empty());
}

} // namespace

int main(int argc, char *argv[])
{
    // The hand-ins' reports are painted with a GUI application's fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

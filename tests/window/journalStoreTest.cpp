// SPDX-License-Identifier: GPL-3.0-or-later
// The journal on disk: what is saved comes back, a kill in the middle of a
// save leaves the old journal or the new one, and a file that cannot be
// read is set aside under a new name instead of being lost or overwritten.

#include "childProcess.h"
#include "journalFixtures.h"
#include "journal/journalSaver.h"
#include "journal/journalStore.h"
#include "journalLimits.h"
#include "smallDisk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <cstring>
#include <thread>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The files of the folder but the journal itself and its lock.
QStringList othersIn(const QTemporaryDir &folder)
{
    QStringList names = QDir(folder.path()).entryList(QDir::Files);
    names.removeAll(QStringLiteral("journal.json"));
    names.removeAll(QStringLiteral("journal.json.lock"));
    return names;
}

// What the load of a file that cannot be read gives: nothing, a reason,
// and the new name the file was moved to.
void expectSetAside(const JournalStore::Loaded &loaded)
{
    EXPECT_TRUE(loaded.setAside);
    EXPECT_FALSE(loaded.reason.isEmpty());
    EXPECT_EQ(loaded.contents, lab::JournalContents{});
    EXPECT_FALSE(loaded.setAsidePath.isEmpty());
}

class JournalStoreTest : public testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath("journal.json");
};

TEST_F(JournalStoreTest, WhatIsSavedComesBack)
{
    lab::JournalContents journal = journaltest::bigJournal('A', 20);
    journal.pupil = "Пётр \"Петя\" Сидоров \\ 🙂\t\x01";
    journal.conclusion = "две строки\nи ; точка с запятой";
    journal.records[3].verdict = lab::Verdict::Correct;
    journal.records[4].verdict = lab::Verdict::Wrong;
    journal.records[4].frequency = {600, 1};
    journal.records[5].answer.reset();
    journal.records[6].answer = 0.25;
    journal.deal = lab::JournalDeal{{800, 400, 1000, 600}, 2};
    journal.tries = {{"2026-12-24T10:16:00", {600, 1}, 41.5, lab::Verdict::Wrong},
                     {"2026-12-24T10:17:00", {600, 1}, 55, lab::Verdict::Correct}};

    // A folder that does not exist yet is made.
    JournalStore store(folder.filePath("data/interference/journal.json"));
    ASSERT_TRUE(store.save(journal)) << store.lastError().toStdString();
    const JournalStore::Loaded loaded = JournalStore(store.filePath()).load();
    EXPECT_FALSE(loaded.setAside);
    EXPECT_EQ(loaded.contents, journal);

    // No file yet: an empty journal, nothing set aside.
    const JournalStore::Loaded none = JournalStore(path).load();
    EXPECT_FALSE(none.setAside);
    EXPECT_EQ(none.contents, lab::JournalContents{});
}

TEST_F(JournalStoreTest, AKillDuringASaveLeavesTheOldJournalOrTheNew)
{
    const lab::JournalContents journals[] = {journaltest::bigJournal('A'), journaltest::bigJournal('B')};
    // How long one save takes here, so the kills can be spread over a few.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(JournalStore(folder.filePath("timed.json")).save(journals[0]));
    const auto oneSave = std::chrono::steady_clock::now() - started;
    QFile::remove(folder.filePath("timed.json"));

    constexpr int kRounds = 24;
    int seen[2] = {0, 0};
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        testsupport::ChildProcess writer;
        ASSERT_TRUE(writer.start({JOURNAL_WRITER, path.toStdString()}, {},
                                 testsupport::ChildProcess::Capture::Output));
        ASSERT_EQ(writer.readLine(20s).value_or("nothing"), "ready");
        // Kills fall on every part of a save: its temporary file half
        // written, written, or being renamed.
        std::this_thread::sleep_for(oneSave * 3 * round / kRounds);
        ASSERT_TRUE(writer.sendSignal(SIGKILL));
        ASSERT_TRUE(writer.waitForExit(10s).has_value());

        const JournalStore::Loaded loaded = JournalStore(path).load();
        ASSERT_FALSE(loaded.setAside) << loaded.reason.toStdString();
        const bool isA = loaded.contents == journals[0];
        ASSERT_TRUE(isA || loaded.contents == journals[1]) << "neither journal came back";
        ++seen[isA ? 0 : 1];
    }
    // Both were found at some kill, so the kills did fall during saves.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    // Nothing half written is left beside the journal.
    EXPECT_EQ(othersIn(folder), QStringList());
}

// Keys of the pupil's name come far faster than a long journal is written:
// while a save is under way the next is only marked, so the journal is
// copied and written a few times, not once a key, and the last key is on
// disk when the saver is flushed.
TEST_F(JournalStoreTest, SavesComeTogetherAndTheLastChangeIsKept)
{
    lab::JournalContents journal = journaltest::bigJournal('A');
    JournalStore store(path);
    int copies = 0;
    JournalSaver saver(store, [&] {
        ++copies;
        return journal;
    });
    int saves = 0;
    QObject::connect(&saver, &JournalSaver::saved, [&](bool ok, const QString &) { saves += ok; });
    const std::string name = "Иванова Мария Петровна";
    journal.pupil.clear();
    for (char key : name) {
        journal.pupil += key;
        saver.changed();
    }
    saver.flush();
    EXPECT_EQ(saves, copies);
    EXPECT_LE(copies, 5) << "of " << name.size() << " keys";
    EXPECT_EQ(JournalStore(path).load().contents, journal);
}

// A 64 KiB disk holds a short journal but not a long one: the save fails
// as a whole, the short journal stays as it was, and no temporary file is
// left to fill the disk further.
TEST_F(JournalStoreTest, AFullDiskFailsTheSaveAndKeepsTheOldJournal)
{
    testsupport::SmallDisk disk(folder.filePath("small").toStdString(), 64 * 1024);
    REQUIRE_SMALL_DISK(disk);
    const QString onDisk = folder.filePath("small/journal.json");
    JournalStore store(onDisk);
    lab::JournalContents small = journaltest::bigJournal('A', 20);
    small.heard.clear();
    ASSERT_TRUE(store.save(small)) << store.lastError().toStdString();
    const QByteArray before = readAll(onDisk);

    EXPECT_FALSE(store.save(journaltest::bigJournal('B', 3000)));
    EXPECT_EQ(store.lastError(), QString::fromLocal8Bit(std::strerror(ENOSPC)));
    EXPECT_EQ(readAll(onDisk), before);
    EXPECT_EQ(QDir(folder.filePath("small")).entryList(QDir::Files | QDir::Hidden), QStringList{"journal.json"});

    // With room again the next save goes through.
    small.pupil = "Петров";
    ASSERT_TRUE(store.save(small)) << store.lastError().toStdString();
    EXPECT_EQ(JournalStore(onDisk).load().contents, small);
}

// A save killed just before its rename leaves its named temporary file;
// the lab that takes the journal next removes it, and nothing else.
TEST_F(JournalStoreTest, TheTemporaryFileOfAKilledSaveGoesWhenTheJournalIsTaken)
{
    writeAll(path, JournalStore::serialise(journaltest::bigJournal('A', 2)));
    writeAll(path + ".Ab12Cd", "half a journal");
    writeAll(path + ".notes", "the pupil's own");
    fs::create_symlink(path.toStdString(), (path + ".link00").toStdString());
    JournalStore store(path);
    ASSERT_FALSE(store.load().setAside);
    EXPECT_EQ(othersIn(folder), QStringList({"journal.json.link00", "journal.json.notes"}));

    // A lab that only reads leaves the temporary of a save under way alone.
    writeAll(path + ".Xy34Zw", "a save under way");
    ASSERT_TRUE(JournalStore(path).load().readOnly);
    EXPECT_TRUE(QFile::exists(path + ".Xy34Zw"));
}

TEST_F(JournalStoreTest, AnUnreadableFileIsSetAsideAndANewJournalBegins)
{
    const QByteArray good = JournalStore::serialise(journaltest::bigJournal('A', 5));
    QByteArray newer = good;
    newer.replace("\"version\":2", "\"version\":3");
    QByteArray mistyped = good;
    mistyped.replace("\"level\":1000", "\"level\":\"1000\"");
    const struct {
        const char *name;
        QByteArray bytes;
        const char *kind;
    } cases[] = {
        {"empty", "", "broken"},
        {"cut short", good.left(good.size() / 2), "broken"},
        {"not a journal", "\x89PNG\r\n\x1a\n\0\0\0", "broken"},
        {"another program's JSON", R"({"version":1,"records":[]})", "broken"},
        {"a field of the wrong type", mistyped, "broken"},
        {"from a newer version", newer, "newer"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.bytes, good);
        writeAll(path, c.bytes);
        JournalStore store(path);
        const JournalStore::Loaded loaded = store.load();
        expectSetAside(loaded);
        EXPECT_TRUE(QFileInfo(loaded.setAsidePath).fileName().startsWith(QLatin1String("journal.") + c.kind))
            << loaded.setAsidePath.toStdString();
        EXPECT_EQ(readAll(loaded.setAsidePath), c.bytes) << "the file set aside is not the one found";
        EXPECT_FALSE(QFile::exists(path));

        // The new journal is saved where the old one was.
        ASSERT_TRUE(store.save(journaltest::bigJournal('N', 1)));
        EXPECT_EQ(JournalStore(path).load().contents, journaltest::bigJournal('N', 1));
    }
    // Each file found kept a name of its own: none was lost.
    EXPECT_EQ(othersIn(folder).size(), std::size(cases));
}

// What stands at the journal's name but is no journal file: the start
// neither waits on it nor reads it without end; it is moved aside as it is
// (a link as a link, a FIFO as a FIFO) and a new journal begins.
TEST_F(JournalStoreTest, WhatIsNotAJournalFileIsSetAsideUnread)
{
    const QByteArray good = JournalStore::serialise(journaltest::bigJournal('A', 3));
    writeAll(folder.filePath("good.json"), good);
    // More records than a journal keeps, in a file well under the cap.
    QByteArray tooMany = good;
    tooMany.replace("\"records\":[", "\"records\":[" + QByteArray("0,").repeated(int(lab::kMaxJournalRecords)));
    const std::string at = path.toStdString();
    const struct {
        const char *name;
        std::function<void()> plant;
        fs::file_type type;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", at); }, fs::file_type::symlink},
        {"a link to a good journal", [&] { fs::create_symlink(folder.filePath("good.json").toStdString(), at); },
         fs::file_type::symlink},
        {"a link to nowhere", [&] { fs::create_symlink(folder.filePath("nowhere").toStdString(), at); },
         fs::file_type::symlink},
        {"a folder", [&] { fs::create_directory(at); }, fs::file_type::directory},
        {"a file over the cap", [&] { writeAll(path, ""); fs::resize_file(at, lab::kMaxJournalBytes + 1); },
         fs::file_type::regular},
        {"too many records", [&] { writeAll(path, tooMany); }, fs::file_type::regular},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.plant();
        JournalStore store(path);
        const JournalStore::Loaded loaded = store.load();
        expectSetAside(loaded);
        EXPECT_EQ(fs::symlink_status(loaded.setAsidePath.toStdString()).type(), c.type);
        EXPECT_FALSE(fs::exists(fs::symlink_status(at)));

        ASSERT_TRUE(store.save(journaltest::bigJournal('N', 1))) << store.lastError().toStdString();
        EXPECT_EQ(JournalStore(path).load().contents, journaltest::bigJournal('N', 1));
        QFile::remove(path);
    }
    EXPECT_EQ(readAll(folder.filePath("good.json")), good) << "the link's target was touched";
}

// A folder this process cannot write while this lives: by its permissions
// for an ordinary user, and for root, whom permissions do not stop (CI runs
// as root), by a read-only bind mount over it.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path)
        : m_path(QFile::encodeName(path))
    {
        if (::geteuid() != 0) {
            m_made = QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            return;
        }
        m_bound = ::mount(m_path.constData(), m_path.constData(), nullptr, MS_BIND, nullptr) == 0;
        m_made = m_bound
                 && ::mount(nullptr, m_path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyFolder()
    {
        if (m_bound)
            ::umount2(m_path.constData(), MNT_DETACH);
        else if (::geteuid() != 0)
            QFile::setPermissions(QFile::decodeName(m_path),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool made() const { return m_made; }

private:
    QByteArray m_path;
    bool m_bound = false;
    bool m_made = false;
};

TEST_F(JournalStoreTest, AFolderThatCannotBeWrittenIsReportedAndTheJournalKept)
{
    // A file stands where the folder should be: no one can write there.
    writeAll(folder.filePath("data"), "not a folder");
    JournalStore blocked(folder.filePath("data/journal.json"));
    EXPECT_FALSE(blocked.save(journaltest::bigJournal('A', 2)));
    EXPECT_FALSE(blocked.lastError().isEmpty());

    JournalStore store(path);
    ASSERT_TRUE(store.save(journaltest::bigJournal('A', 2)));
    const QByteArray before = readAll(path);
    {
        const ReadOnlyFolder readOnly(folder.path());
        ASSERT_TRUE(readOnly.made());
        EXPECT_FALSE(store.save(journaltest::bigJournal('B', 2)));
        EXPECT_FALSE(store.lastError().isEmpty());
        EXPECT_EQ(readAll(path), before);
    }

    // A broken file that cannot be moved aside is left as it is, and
    // nothing is saved over it.
    writeAll(path, "{broken");
    JournalStore again(path);
    {
        const ReadOnlyFolder readOnly(folder.path());
        ASSERT_TRUE(readOnly.made());
        const JournalStore::Loaded loaded = again.load();
        EXPECT_TRUE(loaded.setAside);
        EXPECT_TRUE(loaded.setAsidePath.isEmpty());
    }
    EXPECT_FALSE(again.save(journaltest::bigJournal('C', 2)));
    EXPECT_EQ(readAll(path), "{broken");
}

} // namespace

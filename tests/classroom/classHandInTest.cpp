// SPDX-License-Identifier: GPL-3.0-or-later
// Thirty pupils handing in at once, as thirty processes through the code
// «Сдать работу» runs, onto a plain local folder and onto the Samba share
// mounted through FUSE as pupils' PCs mount the school's server: every
// hand-in arrives whole, none is lost, none replaces another.

#include "childProcess.h"
#include "classJournals.h"
#include "classroom/classFolder.h"
#include "journal/journalFormat.h"
#include "realService.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <thread>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Every expected count below derives from this number: the names within a round, the files per
// round, and the numbered copies (2) to (30) in the one-name test.
constexpr int kPupils = 30;

enum class Where { LocalFolder, SambaShare };

// Also supplies the parameter part of the test names, so each result must be unique and hold only
// letters, digits or underscores, as GoogleTest requires.
const char *nameOf(Where where)
{
    return where == Where::SambaShare ? "SambaShare" : "LocalFolder";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Where;
// without it a parameter would be printed as a bare number or bytes.
void PrintTo(Where where, std::ostream *out)
{
    *out << nameOf(where);
}

struct Handed {
    bool ok = false;
    std::string output; // the file's name, or the pupil's message
};

// Each test gets a fresh directory of its own, so the file counts can start from zero even on a
// share that other tests use.
class ClassHandIn : public testing::TestWithParam<Where>
{
protected:
    void SetUp() override
    {
        QString base = QDir::tempPath();
        if (GetParam() == Where::SambaShare) {
            const std::string share = testsupport::serviceVariable("INTERFERENCE_TEST_SHARE");
            REQUIRE_REAL_SERVICE(!share.empty(), "the Samba test share");
            base = QString::fromStdString(share);
        }
        // mkdtemp writes the chosen name over the X's, so it needs a writable buffer in the file
        // system's encoding, and the folder's name is read back from that same buffer.
        QByteArray pattern = QFile::encodeName(QDir(base).filePath("class-XXXXXX"));
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << pattern.constData() << ": " << std::strerror(errno);
        folder = QFile::decodeName(pattern);
    }
    void TearDown() override
    {
        // The folder stays empty when SetUp ended early. QDir takes an empty path as the current
        // directory, so without this check the removal would hit the directory the test runs in.
        if (!folder.isEmpty())
            QDir(folder).removeRecursively();
    }

    // Pupils handing in at once, each pupils[i] at time (or now when empty).
    std::vector<Handed> handInAtOnce(const std::vector<int> &pupils, const std::string &time = {})
    {
        // All processes are started before the output of any is read, which is what makes the
        // hand-ins overlap. The results keep the order of pupils.
        std::vector<std::unique_ptr<testsupport::ChildProcess>> pcs;
        for (const int n : pupils) {
            auto pc = std::make_unique<testsupport::ChildProcess>();
            std::vector<std::string> argv{HAND_IN_PUPIL, folder.toStdString(), std::to_string(n)};
            if (!time.empty())
                argv.push_back(time);
            // A fatal assertion cannot be used in a function that returns a value, so a failed
            // start is only recorded and the process still takes its place in the list.
            EXPECT_TRUE(pc->start(argv, {}, testsupport::ChildProcess::Capture::Output));
            pcs.push_back(std::move(pc));
        }
        std::vector<Handed> handed;
        // The limits hold for each process, one for reading and one for the exit, not for the
        // class as a whole.
        for (auto &pc : pcs) {
            std::string output = pc->readAll(60s);
            const auto exit = pc->waitForExit(60s);
            if (!output.empty() && output.back() == '\n')
                output.pop_back();
            // A process that has not ended in time has no exit status and counts as failed, like
            // one that ended with another code than 0.
            handed.push_back({exit && exit->exitedWith(0), output});
        }
        return handed;
    }

    // Without the Hidden flag the pattern ".*" would find nothing, and the check for half-made
    // files would pass whatever was left behind.
    QStringList files(const char *pattern) const
    {
        return QDir(folder).entryList({QString::fromLatin1(pattern)}, QDir::Files | QDir::Hidden | QDir::System);
    }

    // The journal handed in under name, read back as the teacher's view will.
    lab::JournalContents handedInJournal(const QString &name) const
    {
        QFile file(QDir(folder).filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        lab::JournalContents journal;
        EXPECT_EQ(journalformat::parse(file.readAll(), journal), journalformat::Problem::None) << name.toStdString();
        return journal;
    }

    QString folder;
};

std::vector<int> everyPupil()
{
    std::vector<int> pupils;
    for (int n = 1; n <= kPupils; ++n)
        pupils.push_back(n);
    return pupils;
}

TEST_P(ClassHandIn, ThirtyPupilsAtOnceThenThirtyAgainLoseAndReplaceNothing)
{
    // The second round adds to the files of the first: 30 journals after round 1, 60 after round
    // 2. A hand-in that replaced an earlier one would leave fewer.
    for (const int round : {1, 2}) {
        SCOPED_TRACE(round);
        const auto start = std::chrono::steady_clock::now();
        const std::vector<Handed> handed = handInAtOnce(everyPupil());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The time is printed for information and never checked, so a slow share does not fail the
        // test by itself.
        std::printf("%s: round %d, %d pupils handed in at once in %.2f s\n", nameOf(GetParam()), round, kPupils,
                    seconds);
        QSet<QString> names;
        for (size_t i = 0; i < handed.size(); ++i) {
            ASSERT_TRUE(handed[i].ok) << handed[i].output;
            names.insert(QString::fromStdString(handed[i].output));
        }
        // The set merges equal names, so two processes reporting the same file would make it
        // smaller than 30.
        EXPECT_EQ(names.size(), kPupils);
        EXPECT_EQ(files("*.json").size(), round * kPupils);
        EXPECT_EQ(files("*.pdf").size(), round * kPupils);
        // Nothing half-made stays behind.
        EXPECT_EQ(files(".*").size(), 0) << files(".*").join(' ').toStdString();
    }
    // Each file is whole and holds the journal of the pupil its name says.
    for (const QString &name : files("*.json")) {
        const lab::JournalContents journal = handedInJournal(name);
        // Takes what follows the first space of the pupil's name: "Ученик 7" gives 7. A name
        // without a number there gives 0.
        const int n = QString::fromStdString(journal.pupil).section(' ', 1).toInt();
        EXPECT_EQ(journal, classtest::pupilJournal(n)) << name.toStdString();
        // arg fills both places marked %1. The space at the end keeps pc-1 from also matching
        // pc-10.
        EXPECT_TRUE(name.startsWith(QStringLiteral("9 Б Ученик %1 pc-%1 ").arg(n))) << name.toStdString();
        // Dropping the five characters of ".json" gives the stem that the report shares with its
        // journal.
        QFile pdf(QDir(folder).filePath(name.chopped(5) + ".pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << name.toStdString();
        // A PDF ends with this marker, so a report cut short lacks it; trimming allows for a line
        // break after it.
        EXPECT_TRUE(pdf.readAll().trimmed().endsWith("%%EOF")) << name.toStdString();
    }
    // The teacher's view: each pupil once, with both hand-ins counted and the latest marked.
    const auto start = std::chrono::steady_clock::now();
    const ClassFolder read = readClassFolder(folder, {});
    std::printf("%s: the teacher's view read %d hand-ins in %.3f s\n", nameOf(GetParam()), 2 * kPupils,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    EXPECT_TRUE(read.unreadable.empty());
    ASSERT_EQ(read.latest.size(), size_t(kPupils));
    for (const HandedIn &h : read.latest) {
        SCOPED_TRACE(h.journal.pupil);
        EXPECT_EQ(h.versions, 2);
        EXPECT_FALSE(h.reportName.isEmpty());
        ASSERT_TRUE(h.marks.speed);
        EXPECT_NEAR(*h.marks.speed, 332.0, 1e-9);
        EXPECT_FALSE(h.marks.odd);
    }
}

TEST_P(ClassHandIn, ThirtyHandInsUnderOneNameAtOneMomentEachKeepTheirOwnFile)
{
    // The parentheses matter: they make thirty copies of 7, where braces would make a list of the
    // two numbers 30 and 7. With the time fixed as well, every process wants the same file name.
    const std::vector<Handed> handed = handInAtOnce(std::vector<int>(kPupils, 7), "2027-01-04T09:30:00");
    QSet<QString> names;
    for (const Handed &h : handed) {
        ASSERT_TRUE(h.ok) << h.output;
        names.insert(QString::fromStdString(h.output));
    }
    EXPECT_EQ(names.size(), kPupils);
    const QString stem = QStringLiteral("9 Б Ученик 7 pc-7 2027-01-04 09-30-00");
    EXPECT_TRUE(names.contains(stem + ".json"));
    // One process gets the plain name and the others the numbers 2 to 30 without a gap; which
    // process gets which is left open.
    for (int n = 2; n <= kPupils; ++n)
        EXPECT_TRUE(names.contains(QStringLiteral("%1 (%2).json").arg(stem).arg(n))) << n;
    EXPECT_EQ(files("*.json").size(), kPupils);
    EXPECT_EQ(files("*.pdf").size(), kPupils);
    for (const QString &name : files("*.json"))
        EXPECT_EQ(handedInJournal(name), classtest::pupilJournal(7)) << name.toStdString();
}

// The share goes away under the pupil's PC (its FUSE mount dies, as when the
// network drops): the hand-in says the connection broke, and leaves nothing.
TEST(ClassHandInGone, AShareThatIsGoneIsSaidAsSuch)
{
    char pattern[] = "/tmp/interference-gone-share-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const testsupport::CommandResult started = testsupport::runCommand({SAMBA_SERVER_SCRIPT, "start", dir}, {}, 60s);
    // Set up before the start is checked, so every early return below still stops the server and
    // then removes its directory, in that order, as the script is given that directory to stop it.
    struct Stop {
        std::string dir;
        ~Stop()
        {
            testsupport::runCommand({SAMBA_SERVER_SCRIPT, "stop", dir}, {}, 60s);
            QDir(QString::fromStdString(dir)).removeRecursively();
        }
    } stop{dir};
    REQUIRE_REAL_SERVICE(started.succeeded(), "a private Samba server (scripts/samba-server.sh)");
    const std::string prefix = "INTERFERENCE_TEST_SHARE=";
    const size_t at = started.output.find(prefix);
    ASSERT_NE(at, std::string::npos) << started.output;
    // The value runs from behind the prefix to the end of its line. If no line break follows, the
    // length comes out huge and substr stops at the end of the output.
    const std::string share = started.output.substr(at + prefix.size(), started.output.find('\n', at) - at - prefix.size());

    // The mount's own process, which the script started and recorded, ends.
    QFile pidFile(QString::fromStdString(dir + "/mount.pid"));
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const pid_t mount = pid_t(pidFile.readAll().trimmed().toInt());
    // Unreadable text turns into 0, and kill with 0 would signal the test's own process group.
    ASSERT_GT(mount, 0);
    ASSERT_EQ(::kill(mount, SIGKILL), 0);
    struct stat status;
    // The mount may outlive the signal for a moment, so it is polled for up to 100 times 50 ms,
    // about 5 s, until stat fails.
    for (int i = 0; i < 100 && ::stat(share.c_str(), &status) == 0; ++i)
        std::this_thread::sleep_for(50ms);
    // The loop can also end by running out of tries; this keeps the hand-in from running against a
    // share that still answers.
    ASSERT_NE(::stat(share.c_str(), &status), 0);

    const testsupport::CommandResult handed = testsupport::runCommand({HAND_IN_PUPIL, share, "1"}, {}, 60s);
    // Exactly code 1 is wanted, so a crash or a process that never ended does not pass as a
    // reported failure.
    ASSERT_TRUE(handed.exit && handed.exit->exitedWith(1)) << handed.output;
    EXPECT_NE(handed.output.find("Работа не сдана: связь с папкой класса прервалась"), std::string::npos)
        << handed.output;
}

// Both parameterised tests run once for each folder, four runs in all.
INSTANTIATE_TEST_SUITE_P(Folders, ClassHandIn, testing::Values(Where::LocalFolder, Where::SambaShare),
                         [](const testing::TestParamInfo<Where> &info) { return nameOf(info.param); });

} // namespace

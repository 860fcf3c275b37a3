// SPDX-License-Identifier: GPL-3.0-or-later
// The settings as the files and the command line give them: good values,
// bad ones reported and left out, the class's file locked, the user's file
// over the class's, and the command line all or nothing.

#include "anotherUser.h"
#include "settings/labSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <sys/stat.h>

namespace {

using lab::ExpectedShown;
using lab::Phase;
using lab::SoundModel;
using lab::TeacherSettings;

// Holds what the file-based tests share: a temporary folder, the two paths inside it and the list
// of problems the last read reported. A test plants text through write or read, lets
// readLabSettings turn the files into a LabSettings, then checks both the result and problems.
// GoogleTest builds a new fixture for each test, so nothing is carried from one test to the next,
// but cases looped over within a test do share the files and have to clear them themselves.
class LabSettingsTest : public ::testing::Test
{
protected:
    // Replaces the whole file with text. The assertion leaves only this helper when the file
    // cannot be opened; the calling test goes on, with the failure recorded.
    void write(const QString &path, const QByteArray &text)
    {
        // Opening a file for writing does not create its folders, so they are made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // Plants the given texts and reads the settings back. A null pointer means "do not touch that
    // file", so a file from an earlier call stays; a caller that needs it gone removes it first.
    LabSettings read(const char *system, const char *user)
    {
        if (system)
            write(files.system, system);
        if (user)
            write(files.user, user);
        // Lines left from an earlier read would upset the counts the tests check.
        problems.clear();
        return readLabSettings(files, problems);
    }

    // Has to stay declared before files: members are initialised in declaration order, and the
    // paths are built from this folder. Its destructor removes what the test wrote.
    QTemporaryDir folder;
    SettingsFiles files{folder.filePath("home/interference/interference.conf"),
                        folder.filePath("etc/interference/interference.conf")};
    QStringList problems;
};

using windowtest::asAnotherUser;

// Builds an expected value from the defaults plus the fields that change sets, so a table row
// names only its differences. It takes a plain function pointer, which a lambda converts to only
// while it captures nothing.
TeacherSettings with(void (*change)(TeacherSettings &))
{
    TeacherSettings settings;
    change(settings);
    return settings;
}

// One row of the file table. An expected value of {} stands for the defaults, and the entries of
// problemsName must be in the order in which the problems are reported.
struct FileCase {
    const char *what;
    const char *system; // null: no such file
    const char *user;
    TeacherSettings expected;
    bool locked;
    QStringList problemsName; // each problem line names these, in order
};

// Whole TeacherSettings are compared, so a key that disturbs another field fails too, not just one
// that is read wrongly.
TEST_F(LabSettingsTest, ReadsTheFilesKeyByKey)
{
    // The rows probe the edges of the ranges: seed 999999999 is taken and 1000000000 refused, and
    // showExpectedTries is refused at 0 and at 21. A refused value falls back to the layer below:
    // with tolerance=20 in the class's file and 99 in the user's, the result is 20, not the
    // default. perPupil turns on hiddenFrequency as well as hiddenPerPupil.
    const FileCase cases[] = {
        {"no files", nullptr, nullptr, {}, false, {}},
        {"every key good", nullptr,
         "[teacher]\nsoundModel=physical\nphase=antiphase\nleftLevel=0\nrightLevel=70\n"
         "hiddenFrequency=true\ngradeAnswer=true\ntolerance=25\nshowExpected=afterTries\nshowExpectedTries=5\n"
         "[class]\nseed=999999999\n",
         {SoundModel::Physical, Phase::Antiphase, 0, 70, true, true, 25, ExpectedShown::AfterTries, 5, 999'999'999},
         false, {}},
        {"the expected value never shown, the deal of seed 0", nullptr,
         "[teacher]\nshowExpected=never\n[class]\nseed=0\n",
         with([](TeacherSettings &s) { s.expectedShown = ExpectedShown::Never; s.classSeed = 0; }), false, {}},
        {"bad choices of the expected value and the deal", nullptr,
         "[teacher]\nshowExpected=after3\nshowExpectedTries=0\n[class]\nseed=1000000000\n", {}, false,
         {"showExpected=after3", "showExpectedTries=0", "seed=1000000000"}},
        {"more bad ones", nullptr, "[teacher]\nshowExpectedTries=21\n[class]\nseed=-1\n", {}, false,
         {"showExpectedTries=21", "seed=-1"}},
        {"bad values each fall back, good ones stay", nullptr,
         "[teacher]\nsoundModel=loud\nphase=antiphase\nleftLevel=55\nrightLevel=110\n"
         "hiddenFrequency=yes\ngradeAnswer=true\ntolerance=0\n",
         with([](TeacherSettings &s) { s.phase = Phase::Antiphase; s.gradeAnswer = true; }), false,
         {"soundModel=loud", "leftLevel=55", "rightLevel=110", "hiddenFrequency=yes", "tolerance=0"}},
        {"not numbers", nullptr, "[teacher]\nleftLevel=fifty\ntolerance=10%\n", {}, false,
         {"leftLevel=fifty", "tolerance=10%"}},
        {"unknown keys are no settings", nullptr, "[teacher]\ncolour=red\n[other]\nphase=antiphase\n", {}, false, {}},
        {"the user's file over the class's", "[teacher]\nphase=antiphase\ntolerance=20\n",
         "[teacher]\ntolerance=5\n",
         with([](TeacherSettings &s) { s.phase = Phase::Antiphase; s.tolerancePercent = 5; }), false, {}},
        {"a bad user's value keeps the class's", "[teacher]\ntolerance=20\n", "[teacher]\ntolerance=99\n",
         with([](TeacherSettings &s) { s.tolerancePercent = 20; }), false, {"tolerance=99"}},
        {"locked: only the class's file counts", "[teacher]\nlocked=true\nhiddenFrequency=true\n",
         "[teacher]\nhiddenFrequency=false\ngradeAnswer=true\n",
         with([](TeacherSettings &s) { s.hiddenFrequency = true; }), true, {}},
        {"hidden per pupil", nullptr, "[teacher]\nhiddenFrequency=perPupil\n",
         with([](TeacherSettings &s) { s.hiddenFrequency = s.hiddenPerPupil = true; }), false, {}},
        {"hidden per pupil is spelt as one word", nullptr, "[teacher]\nhiddenFrequency=per pupil\n", {}, false,
         {"hiddenFrequency=per pupil"}},
        {"locked in the user's file is not honoured", nullptr, "[teacher]\nlocked=true\n", {}, false, {}},
    };
    for (const FileCase &c : cases) {
        SCOPED_TRACE(c.what);
        // read leaves a file alone when its text is null, so without these removals a "no such
        // file" row would see the previous row's file.
        QFile::remove(files.system);
        QFile::remove(files.user);
        const LabSettings settings = read(c.system, c.user);
        EXPECT_EQ(settings.teacher, c.expected);
        EXPECT_EQ(settings.locked, c.locked);
        // Stops the test when the counts differ, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(problems.size(), c.problemsName.size()) << problems.join('\n').toStdString();
        for (qsizetype i = 0; i < problems.size(); ++i) {
            EXPECT_TRUE(problems[i].contains(c.problemsName[i])) << problems[i].toStdString();
            // Each line has to tell which of the two files holds the bad value, and has to stay on
            // a single line.
            EXPECT_TRUE(problems[i].contains(files.user) || problems[i].contains(files.system));
            EXPECT_FALSE(problems[i].contains('\n'));
        }
    }
}

// Any locked= that is not plainly false locks; one that is not plainly true
// either is reported too.
TEST_F(LabSettingsTest, TheLockFailsClosed)
{
    struct Case {
        const char *value;
        bool locked;
        bool reported;
    };
    // An empty value locks and is reported, like "maybe". "true # comment" locks but is reported,
    // while "false ; ..." counts as a plain false: it neither locks nor is reported.
    const Case cases[] = {
        {"true", true, false},  {"True", true, false},   {"1", true, false},     {"yes", true, false},
        {"true # comment", true, true}, {"maybe", true, true}, {"", true, true}, {"true, false", true, true},
        {"false", false, false}, {"False", false, false}, {"0", false, false},    {"no", false, false},
        {"false ; the class may change them", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        // The phase key follows the lock line, so finding antiphase afterwards shows that the rest
        // of the class's file is still used, even when the lock's value is a bad one.
        const QByteArray system = QByteArray("[teacher]\nlocked=") + c.value + "\nphase=antiphase\n";
        const LabSettings settings = read(system.constData(), "[teacher]\ngradeAnswer=true\n");
        EXPECT_EQ(settings.locked, c.locked);
        // A bad lock value is not the same as an unreadable file, though both lock the settings.
        EXPECT_FALSE(settings.classFileUnread);
        EXPECT_EQ(settings.teacher.phase, Phase::Antiphase);
        // Only the user's file sets gradeAnswer, so its value shows whether that file was used:
        // "no" gives true, "maybe" gives false.
        EXPECT_EQ(settings.teacher.gradeAnswer, !c.locked) << "the user's file counts only when open";
        ASSERT_EQ(problems.size(), c.reported ? 1 : 0) << problems.join('\n').toStdString();
        if (c.reported) {
            EXPECT_TRUE(problems[0].contains("locked=")) << problems[0].toStdString();
        }
    }
}

// A class file that is there but cannot be read locks the settings at their
// defaults, says so, and the user's file is not read.
TEST_F(LabSettingsTest, AClassFileThatCannotBeReadLocks)
{
    const QString systemFolder = QFileInfo(files.system).absolutePath();
    // plant is a std::function because the lambdas capture the fixture and systemFolder, which a
    // plain function pointer cannot do.
    struct Case {
        const char *what;
        std::function<void()> plant;
    };
    // The texts planted here say locked=false, so a lock can come only from the failure to read
    // the file. The pipe has no writer, and an ordinary blocking open for reading would wait on it
    // for ever. The big file begins with valid settings, leaving its size as the reason to refuse
    // it.
    const Case cases[] = {
        {"a file the pupil may not read",
         [&] {
             write(files.system, "[teacher]\nlocked=false\n");
             QFile::setPermissions(files.system, QFile::ReadOwner | QFile::WriteOwner);
         }},
        {"a folder the pupil may not enter",
         [&] {
             write(files.system, "[teacher]\nlocked=false\n");
             QFile::setPermissions(systemFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(files.system).constData(), 0644), 0); }},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(files.system)); }},
        {"a file far too big",
         [&] { write(files.system, QByteArray("[teacher]\nlocked=false\n") + QByteArray(100'000, ';')); }},
    };
    // QTemporaryDir creates its folder for the owner alone. The other user must be able to get
    // through to the class's folder, or the cases would fail on the way there and not on what they
    // plant.
    windowtest::openFoldersUpTo(systemFolder, folder.path());
    write(files.user, "[teacher]\ngradeAnswer=true\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous case before the next is planted. Folder access comes first, since
        // nothing inside can be removed without it. Qt writes permissions as hexadecimal digits
        // for owner, current user, group and others, so 0x7555 gives the owner full access and the
        // rest read and enter.
        QFile::setPermissions(systemFolder, QFileDevice::Permissions(0x7555));
        QFile::setPermissions(files.system, QFile::ReadOwner | QFile::WriteOwner);
        // The previous plant may have been a folder, which QFile::remove does not delete, so both
        // kinds of removal are tried.
        QDir(files.system).removeRecursively();
        QFile::remove(files.system);
        c.plant();
        problems.clear();
        // The first two cases rest on permissions that still let the owner in, so the read has to
        // run as somebody else.
        const LabSettings settings = asAnotherUser([&] { return readLabSettings(files, problems); });
        EXPECT_TRUE(settings.locked);
        EXPECT_TRUE(settings.classFileUnread);
        // The user's file asks for gradeAnswer=true; plain defaults here show that it was passed
        // over.
        EXPECT_EQ(settings.teacher, TeacherSettings{});
        ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
        EXPECT_TRUE(problems[0].contains(files.system)) << problems[0].toStdString();
    }
    QFile::setPermissions(systemFolder, QFileDevice::Permissions(0x7700));
}

// The limit is 40 UTF-16 units, but a character is not split. An emoji takes two units, so 39
// letters, the emoji and "b" make 42; a cut at 40 would halve the emoji, so 41 units are kept and
// the length is given as 42. Line breaks, tabs and invisible format characters become "?", and
// "%1" comes through as it is, not filled in as a placeholder.
TEST(QuotedValues, AreAShortPrefixOnOneLine)
{
    const QString emoji = QString::fromUtf8("😀");
    const struct {
        QString value;
        QString quoted;
    } cases[] = {
        {"physical", "physical"},
        {QString(40, 'x'), QString(40, 'x')},
        {QString(60'000, 'x'), QString(40, 'x') + "… (длина 60000)"},
        {QString(39, 'a') + emoji + "b", QString(39, 'a') + emoji + "… (длина 42)"},
        {"a\nb\tc\r", "a?b?c?"},
        {QString::fromUtf8("\u202Eexe.pdf\u200B"), "?exe.pdf?"},
        {"%2 %1", "%2 %1"},
        {QString(41, '%'), QString(40, '%') + "… (длина 41)"},
    };
    for (const auto &c : cases) {
        // Shortened so that the value of 60000 characters does not flood the trace.
        SCOPED_TRACE(c.value.left(50).toStdString());
        EXPECT_EQ(quotedValue(c.value).toStdString(), c.quoted.toStdString());
    }
}

// A huge value, in a file or on the command line, is quoted by its start only.
TEST_F(LabSettingsTest, AHugeBadValueIsQuotedByItsStart)
{
    const QByteArray huge(60'000, '7');
    read(nullptr, "[teacher]\ntolerance=" + huge + "\n");
    ASSERT_EQ(problems.size(), 1);
    // The line includes the file's path, whose length depends on the temporary folder, so the
    // bound allows for it and leaves 150 characters for the rest. The command line's refusal below
    // gets the flat 150.
    EXPECT_LT(problems[0].size(), files.user.size() + 150) << problems[0].left(300).toStdString();
    EXPECT_TRUE(problems[0].contains("tolerance=7777777777")) << problems[0].left(300).toStdString();

    LabSettings settings;
    const QString refusal = applyCommandLine(settings, {{"tolerance", QString(100'000, '7')}});
    EXPECT_LT(refusal.size(), 150) << refusal.left(300).toStdString();
    EXPECT_TRUE(refusal.contains("--tolerance=7777777777"));
}

// A closing slash is dropped from a good path. A relative path is reported and replaced by the
// documents folder, which also serves when the key is absent.
TEST_F(LabSettingsTest, TheReportFolderIsAnAbsolutePathOrTheDocumentsFolder)
{
    EXPECT_EQ(read(nullptr, "[journal]\nreportFolder=/srv/reports/7b/\n").reportFolder, "/srv/reports/7b");
    EXPECT_TRUE(problems.isEmpty());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(read(nullptr, "[journal]\nreportFolder=reports\n").reportFolder, documents);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains("reportFolder=reports"));
    // read(nullptr, nullptr) would otherwise find the relative path from the step before.
    QFile::remove(files.user);
    EXPECT_EQ(read(nullptr, nullptr).reportFolder, documents);
}

// Unlike the report folder, this one has no fallback: a relative path is reported and leaves the
// folder empty.
TEST_F(LabSettingsTest, TheClassFolderIsAnAbsolutePathOrNone)
{
    EXPECT_EQ(read(nullptr, "[class]\nfolder=/srv/school/9b/\n").classFolder, "/srv/school/9b");
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    EXPECT_EQ(read(nullptr, "[class]\nfolder=9b\n").classFolder, QString());
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains("folder=9b"));
}

// One row of the command-line table. refusalNames matters only when applied is empty, so accepted
// rows leave it out.
struct CommandCase {
    const char *what;
    QList<SettingChoice> choices;
    std::optional<TeacherSettings> applied; // empty: refused, nothing changed
    const char *refusalNames = "";
};

// Choices come in under their setting names, but a refusal names the option as typed: seed is
// shown as --class-seed. In the row with phase=antiphase before leftLevel=35, the good phase must
// not stick once the level is refused. Values are matched by case, so "Physical" is unknown.
TEST(CommandLineSettings, AreTakenAllOrNone)
{
    LabSettings fromFiles;
    fromFiles.teacher.tolerancePercent = 20;
    const CommandCase cases[] = {
        {"none", {}, with([](TeacherSettings &s) { s.tolerancePercent = 20; })},
        {"all good",
         {{"soundModel", "physical"}, {"phase", "antiphase"}, {"leftLevel", "30"}, {"rightLevel", "100"},
          {"hiddenFrequency", "true"}, {"gradeAnswer", "true"}, {"tolerance", "15"}, {"showExpected", "never"},
          {"showExpectedTries", "7"}, {"seed", "42"}},
         TeacherSettings{SoundModel::Physical, Phase::Antiphase, 30, 100, true, true, 15, ExpectedShown::Never, 7, 42}},
        {"a seed too big", {{"seed", "4294967295"}}, std::nullopt, "--class-seed=4294967295"},
        {"a choice not known", {{"showExpected", "aftercorrect"}}, std::nullopt, "--show-expected=aftercorrect"},
        {"a bad one after good ones", {{"phase", "antiphase"}, {"leftLevel", "35"}}, std::nullopt,
         "--left-level=35"},
        {"an unknown model", {{"soundModel", "Physical"}}, std::nullopt, "--sound-model=Physical"},
        {"an empty level", {{"rightLevel", ""}}, std::nullopt, "--right-level="},
        {"a tolerance too wide", {{"tolerance", "51"}}, std::nullopt, "--tolerance=51"},
    };
    for (const CommandCase &c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each row, so choices applied in one do not show up in the next.
        LabSettings settings = fromFiles;
        const QString refusal = applyCommandLine(settings, c.choices);
        if (c.applied) {
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
            EXPECT_EQ(settings.teacher, *c.applied);
        } else {
            EXPECT_TRUE(refusal.contains(c.refusalNames)) << refusal.toStdString();
            EXPECT_FALSE(refusal.contains('\n'));
            EXPECT_EQ(settings.teacher, fromFiles.teacher);
        }
    }
}

// The value given is a good one, so the lock is the only ground for refusing it.
TEST(CommandLineSettings, AreRefusedWhenTheClassFileLocksTheSettings)
{
    LabSettings locked;
    locked.locked = true;
    const QString refusal = applyCommandLine(locked, {{"hiddenFrequency", "true"}});
    EXPECT_TRUE(refusal.contains("--hidden-frequency")) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains("locked"));
    EXPECT_FALSE(locked.teacher.hiddenFrequency);
}

// Saves over a file that already has a key the dialog does not set, and expects that key to
// survive both passes.
TEST_F(LabSettingsTest, WhatTheDialogSavesReadsBackWithTheFilesOtherKeys)
{
    write(files.user, "[journal]\nreportFolder=/srv/reports\n");
    // The values are matched to fields by position, so a change in the order of TeacherSettings
    // has to be followed here. hiddenPerPupil is not in the list; the loop sets it.
    TeacherSettings chosen{SoundModel::Physical, Phase::Antiphase, 40, 90, true, true, 7, ExpectedShown::AfterTries, 4, 77};
    for (const bool perPupil : {false, true}) {
        chosen.hiddenPerPupil = perPupil;
        // An empty string means the save succeeded; otherwise it holds the reason.
        EXPECT_EQ(saveTeacherSettings(files.user, chosen), QString());
        problems.clear();
        const LabSettings read = readLabSettings(files, problems);
        EXPECT_EQ(read.teacher, chosen);
        EXPECT_EQ(read.reportFolder, "/srv/reports");
        EXPECT_EQ(read.userFile, files.user);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    // No class deal chosen: none kept.
    chosen.classSeed.reset();
    // The file still holds seed 77 from the loop, so saving without a seed has to remove the key,
    // not merely leave it unwritten.
    EXPECT_EQ(saveTeacherSettings(files.user, chosen), QString());
    QFile kept(files.user);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_FALSE(kept.readAll().contains("seed")) << "the old deal stays";
}

// A folder the user may not write, or a file in the way of the folder: the
// reason comes back, and the file there stays as it was.
TEST_F(LabSettingsTest, SettingsThatCannotBeWrittenSayWhy)
{
    write(files.user, "[teacher]\ntolerance=20\n");
    const QString userFolder = QFileInfo(files.user).absolutePath();
    windowtest::openFoldersUpTo(userFolder, folder.path());
    // 0x6444 lets the owner write and everyone else only read, so the save fails for the other
    // user while the file itself stays readable.
    QFile::setPermissions(files.user, QFileDevice::Permissions(0x6444));
    const QString readOnly = asAnotherUser([&] { return saveTeacherSettings(files.user, {}); });
    EXPECT_EQ(readOnly.toStdString(), "запись запрещена");
    QFile kept(files.user);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "[teacher]\ntolerance=20\n");

    // A plain file stands where a folder is needed. Permissions play no part, so this save runs as
    // the test's own user.
    write(folder.filePath("plain"), "a file, not a folder");
    const QString blocked = saveTeacherSettings(folder.filePath("plain/interference/interference.conf"), {});
    EXPECT_EQ(blocked.toStdString(), "его папку не создать");
}

// The class's file is looked for in the folders XDG_CONFIG_DIRS names, and
// nowhere else: a file in another folder changes nothing.
TEST(SettingsFiles, AreLookedForInTheXdgFoldersOnly)
{
    struct Case {
        const char *what;
        QStringList withFile;
        const char *found; // empty: no class file
    };
    // Only "first" and "second" are put into XDG_CONFIG_DIRS below, in that order, so "first" wins
    // when both have a file.
    const Case cases[] = {
        {"the first folder that has one", {"second"}, "second"},
        {"the most important first", {"first", "second"}, "first"},
        {"a folder XDG_CONFIG_DIRS does not name", {"unnamed"}, ""},
    };
    const QByteArray home = qgetenv("XDG_CONFIG_HOME"), dirs = qgetenv("XDG_CONFIG_DIRS");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        for (const QString &name : c.withFile) {
            QDir().mkpath(folder.filePath(name + "/interference"));
            // Opening for writing creates an empty file, which is enough: the lookup is judged by
            // the path it returns, not by contents.
            QFile(folder.filePath(name + "/interference/interference.conf")).open(QIODevice::WriteOnly);
        }
        qputenv("XDG_CONFIG_HOME", folder.filePath("home").toUtf8());
        qputenv("XDG_CONFIG_DIRS", (folder.filePath("first") + ':' + folder.filePath("second")).toUtf8());
        const SettingsFiles found = SettingsFiles::standard();
        // Put back before the checks, so the changed variables last only for the lookup itself.
        qputenv("XDG_CONFIG_HOME", home);
        qputenv("XDG_CONFIG_DIRS", dirs);
        // The user's path is expected even though no file was created there, while the class's
        // path is empty unless a file was found.
        EXPECT_EQ(found.user, folder.filePath("home/interference/interference.conf"));
        EXPECT_EQ(found.system, *c.found ? folder.filePath(QString(c.found) + "/interference/interference.conf")
                                         : QString());
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The settings as the files and the command line give them: good values,
// bad ones reported and left out, the class's file locked, the user's file
// over the class's, and the command line all or nothing.

#include "settings/labSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

namespace {

using lab::Phase;
using lab::SoundModel;
using lab::TeacherSettings;

class LabSettingsTest : public ::testing::Test
{
protected:
    void write(const QString &path, const char *text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    LabSettings read(const char *system, const char *user)
    {
        if (system)
            write(files.system, system);
        if (user)
            write(files.user, user);
        problems.clear();
        return readLabSettings(files, problems);
    }

    QTemporaryDir folder;
    SettingsFiles files{folder.filePath("home/interference/interference.conf"),
                        folder.filePath("etc/interference/interference.conf")};
    QStringList problems;
};

TeacherSettings with(void (*change)(TeacherSettings &))
{
    TeacherSettings settings;
    change(settings);
    return settings;
}

struct FileCase {
    const char *what;
    const char *system; // null: no such file
    const char *user;
    TeacherSettings expected;
    bool locked;
    QStringList problemsName; // each problem line names these, in order
};

TEST_F(LabSettingsTest, ReadsTheFilesKeyByKey)
{
    const FileCase cases[] = {
        {"no files", nullptr, nullptr, {}, false, {}},
        {"every key good", nullptr,
         "[teacher]\nsoundModel=physical\nphase=antiphase\nleftLevel=0\nrightLevel=70\n"
         "hiddenFrequency=true\ngradeAnswer=true\ntolerance=25\n",
         {SoundModel::Physical, Phase::Antiphase, 0, 70, true, true, 25}, false, {}},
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
        {"a bad lock is no lock", "[teacher]\nlocked=1\n", "[teacher]\ngradeAnswer=true\n",
         with([](TeacherSettings &s) { s.gradeAnswer = true; }), false, {"locked=1"}},
    };
    for (const FileCase &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(files.system);
        QFile::remove(files.user);
        const LabSettings settings = read(c.system, c.user);
        EXPECT_EQ(settings.teacher, c.expected);
        EXPECT_EQ(settings.locked, c.locked);
        ASSERT_EQ(problems.size(), c.problemsName.size()) << problems.join('\n').toStdString();
        for (qsizetype i = 0; i < problems.size(); ++i) {
            EXPECT_TRUE(problems[i].contains(c.problemsName[i])) << problems[i].toStdString();
            EXPECT_TRUE(problems[i].contains(files.user) || problems[i].contains(files.system));
            EXPECT_FALSE(problems[i].contains('\n'));
        }
    }
}

TEST_F(LabSettingsTest, TheReportFolderIsAnAbsolutePathOrTheDocumentsFolder)
{
    EXPECT_EQ(read(nullptr, "[journal]\nreportFolder=/srv/reports/7b/\n").reportFolder, "/srv/reports/7b");
    EXPECT_TRUE(problems.isEmpty());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(read(nullptr, "[journal]\nreportFolder=reports\n").reportFolder, documents);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains("reportFolder=reports"));
    QFile::remove(files.user);
    EXPECT_EQ(read(nullptr, nullptr).reportFolder, documents);
}

TEST_F(LabSettingsTest, TheClassKeysNameAnAbsoluteFolderAndAPlainNumberSeed)
{
    LabSettings settings = read(nullptr, "[class]\nfolder=/srv/school/9b/\nseed=4294967295\n");
    EXPECT_EQ(settings.schoolClass, (ClassSettings{"/srv/school/9b", 4294967295u}));
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    for (const char *seed : {"4294967296", "-1", "+7", " 7", "7x", "0x10", ""}) {
        SCOPED_TRACE(seed);
        const QByteArray text = QByteArray("[class]\nfolder=9b\nseed=") + seed + '\n';
        settings = read(nullptr, text.constData());
        EXPECT_EQ(settings.schoolClass, ClassSettings{});
        ASSERT_EQ(problems.size(), 2) << problems.join('\n').toStdString();
        EXPECT_TRUE(problems[0].contains("folder=9b"));
        EXPECT_TRUE(problems[1].contains("seed="));
    }
}

struct CommandCase {
    const char *what;
    QList<SettingChoice> choices;
    std::optional<TeacherSettings> applied; // empty: refused, nothing changed
    const char *refusalNames = "";
};

TEST(CommandLineSettings, AreTakenAllOrNone)
{
    LabSettings fromFiles;
    fromFiles.teacher.tolerancePercent = 20;
    const CommandCase cases[] = {
        {"none", {}, with([](TeacherSettings &s) { s.tolerancePercent = 20; })},
        {"all good",
         {{"soundModel", "physical"}, {"phase", "antiphase"}, {"leftLevel", "30"}, {"rightLevel", "100"},
          {"hiddenFrequency", "true"}, {"gradeAnswer", "true"}, {"tolerance", "15"}},
         TeacherSettings{SoundModel::Physical, Phase::Antiphase, 30, 100, true, true, 15}},
        {"a bad one after good ones", {{"phase", "antiphase"}, {"leftLevel", "35"}}, std::nullopt,
         "--left-level=35"},
        {"an unknown model", {{"soundModel", "Physical"}}, std::nullopt, "--sound-model=Physical"},
        {"an empty level", {{"rightLevel", ""}}, std::nullopt, "--right-level="},
        {"a tolerance too wide", {{"tolerance", "51"}}, std::nullopt, "--tolerance=51"},
    };
    for (const CommandCase &c : cases) {
        SCOPED_TRACE(c.what);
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

TEST(CommandLineSettings, AreRefusedWhenTheClassFileLocksTheSettings)
{
    LabSettings locked;
    locked.locked = true;
    const QString refusal = applyCommandLine(locked, {{"hiddenFrequency", "true"}});
    EXPECT_TRUE(refusal.contains("--hidden-frequency")) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains("locked=true"));
    EXPECT_FALSE(locked.teacher.hiddenFrequency);
}

TEST_F(LabSettingsTest, WhatTheDialogSavesReadsBack)
{
    TeacherSettings chosen{SoundModel::Physical, Phase::Antiphase, 40, 90, true, true, 7};
    for (const bool perPupil : {false, true}) {
        chosen.hiddenPerPupil = perPupil;
        ASSERT_TRUE(saveTeacherSettings(files, chosen));
        problems.clear();
        EXPECT_EQ(readLabSettings(files, problems).teacher, chosen);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

TEST(SettingsFiles, FollowTheXdgFolders)
{
    QTemporaryDir folder;
    const QByteArray home = qgetenv("XDG_CONFIG_HOME"), dirs = qgetenv("XDG_CONFIG_DIRS");
    const QString first = folder.filePath("first"), second = folder.filePath("second");
    QDir().mkpath(second + "/interference");
    QFile(second + "/interference/interference.conf").open(QIODevice::WriteOnly);
    qputenv("XDG_CONFIG_HOME", folder.filePath("home").toUtf8());
    qputenv("XDG_CONFIG_DIRS", (first + ':' + second).toUtf8());
    const SettingsFiles found = SettingsFiles::standard();
    qputenv("XDG_CONFIG_DIRS", first.toUtf8());
    const SettingsFiles none = SettingsFiles::standard();
    qputenv("XDG_CONFIG_HOME", home);
    qputenv("XDG_CONFIG_DIRS", dirs);
    EXPECT_EQ(found.user, folder.filePath("home/interference/interference.conf"));
    // The first folder that has the file.
    EXPECT_EQ(found.system, second + "/interference/interference.conf");
    EXPECT_EQ(none.system, "/etc/xdg/interference/interference.conf");
}

} // namespace

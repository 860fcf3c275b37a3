// SPDX-License-Identifier: GPL-3.0-or-later
// The system calculator search on Linux: a PATH of fake calculators, each of
// which notes its name in a marker file when it starts; and what the started
// calculator receives from the lab.

#include "calculator.h"
#include "startEnvironment.h"
#include "startedProgram.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QElapsedTimer>

#include <algorithm>
#include <csignal>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct FakeCalculator {
    std::string name;
    bool executable = true;
};

struct SearchCase {
    const char *title;
    std::vector<FakeCalculator> onPath;
    std::string expected; // empty: none may start
    platform::CalculatorStart result = platform::CalculatorStart::Started;
};

void PrintTo(const SearchCase &c, std::ostream *os)
{
    *os << c.title;
}

class CalculatorSearch : public testing::TestWithParam<SearchCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bin_.isValid());
        savedPath_ = qgetenv("PATH");
        qputenv("PATH", bin_.path().toLocal8Bit());
        qputenv("CALCULATOR_MARKER", marker().toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("PATH", savedPath_);
        qunsetenv("CALCULATOR_MARKER");
    }

    void install(const FakeCalculator &fake,
                 // Builtins only: PATH holds nothing but the fakes.
                 const char *body = "echo \"${0##*/}\" >> \"$CALCULATOR_MARKER\"\n")
    {
        QFile script(bin_.filePath(QString::fromStdString(fake.name)));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QByteArray("#!/bin/sh\n") + body);
        script.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (fake.executable)
            permissions |= QFile::ExeOwner;
        script.setPermissions(permissions);
    }

    QString marker() const { return markerDir_.filePath(QStringLiteral("started")); }

    // What started, waiting a little for a detached program to run.
    QString started(int waitMs) const
    {
        QElapsedTimer timer;
        timer.start();
        while (!QFile::exists(marker()) && timer.elapsed() < waitMs)
            QThread::msleep(10);
        QThread::msleep(100); // a second start would show by now
        QFile file(marker());
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed()
                                              : QString();
    }

    QTemporaryDir bin_;
    QTemporaryDir markerDir_;
    QByteArray savedPath_;
};

TEST_P(CalculatorSearch, StartsTheFirstFoundOnPath)
{
    const SearchCase &c = GetParam();
    for (const FakeCalculator &fake : c.onPath)
        install(fake);

    platform::SystemCalculator calculator(platform::currentEnvironment());
    EXPECT_EQ(calculator.start(), c.result);
    EXPECT_EQ(this->started(c.expected.empty() ? 300 : 5000).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Linux, CalculatorSearch,
    testing::Values(
        SearchCase{"all", {{"xcalc"}, {"qalculate-gtk"}, {"galculator"}, {"mate-calc"}, {"kcalc"}, {"gnome-calculator"}}, "gnome-calculator"},
        SearchCase{"kde", {{"xcalc"}, {"kcalc"}}, "kcalc"},
        SearchCase{"mate", {{"qalculate-gtk"}, {"galculator"}, {"xcalc"}, {"mate-calc"}}, "mate-calc"},
        SearchCase{"galculator", {{"xcalc"}, {"galculator"}, {"qalculate-gtk"}}, "galculator"},
        SearchCase{"notExecutableSkipped", {{"gnome-calculator", false}, {"qalculate-gtk"}}, "qalculate-gtk"},
        SearchCase{"onlyXcalc", {{"xcalc"}}, "xcalc"},
        SearchCase{"none", {{"calc"}, {"kcalc", false}}, "", platform::CalculatorStart::NotInstalled}),
    [](const testing::TestParamInfo<SearchCase> &info) { return std::string(info.param.title); });

// The lab holds descriptors the calculator must not keep open (its sound
// server's shared memory, its display connection) and has set variables of
// its own; the calculator gets the environment it is given and 0 to 2 only.
TEST_F(CalculatorSearch, TheCalculatorGetsTheGivenEnvironmentAndNoDescriptorOfTheLab)
{
    install({"gnome-calculator"}, "echo $$ > \"$CALCULATOR_MARKER\"\nexec /bin/sleep 30\n");
    const int labsOwn = ::memfd_create("pulseaudio", 0); // inheritable, as the sound library's is
    ASSERT_GE(labsOwn, 3);
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    const std::vector<std::string> users{"CALCULATOR_MARKER=" + marker().toStdString(), "LANG=ru_RU.UTF-8",
                                         "PATH=/usr/bin:/bin"};

    platform::SystemCalculator calculator(users);
    const auto result = calculator.start();
    ::close(labsOwn);
    qunsetenv("QT_QPA_PLATFORM");
    ASSERT_EQ(result, platform::CalculatorStart::Started);
    const pid_t pid = started(5000).toInt();
    ASSERT_GT(pid, 0);
    // Looked at once the fake's shell has become sleep, which added PWD.
    EXPECT_TRUE(testsupport::waitForCommand(pid, "sleep", 5s));
    std::vector<std::string> environment = testsupport::environmentOf(pid);
    const std::vector<int> descriptors = testsupport::descriptorsOf(pid);
    ::kill(pid, SIGKILL);

    std::erase_if(environment, [](const std::string &s) { return s.starts_with("PWD="); });
    EXPECT_EQ(environment, users);
    EXPECT_EQ(descriptors, (std::vector<int>{0, 1, 2}));
}

// A pupil opens and closes calculators all lesson long: none may stay a
// zombie of the lab's until it ends.
TEST_F(CalculatorSearch, ACalculatorThatEndedLeavesNoZombie)
{
    install({"gnome-calculator"}, "echo $$ > \"$CALCULATOR_MARKER\"\n");
    platform::SystemCalculator calculator({"CALCULATOR_MARKER=" + marker().toStdString()});
    ASSERT_EQ(calculator.start(), platform::CalculatorStart::Started);
    const pid_t pid = started(5000).toInt();
    ASSERT_GT(pid, 0);
    QElapsedTimer timer;
    timer.start();
    while (QFile::exists(QStringLiteral("/proc/%1").arg(pid)) && timer.elapsed() < 2000)
        QThread::msleep(10);
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/%1").arg(pid))) << "the ended calculator was not reaped";
}

TEST(StartEnvironment, IsTheOneKeptBeforeTheLabChangedIt)
{
    qputenv("INTERFERENCE_USERS_OWN", "kept");
    qunsetenv("INTERFERENCE_LABS_OWN");
    platform::keepStartEnvironment();
    qunsetenv("INTERFERENCE_USERS_OWN");
    qputenv("INTERFERENCE_LABS_OWN", "set later");

    const std::vector<std::string> kept = platform::startEnvironment();
    qunsetenv("INTERFERENCE_LABS_OWN");
    EXPECT_NE(std::find(kept.begin(), kept.end(), "INTERFERENCE_USERS_OWN=kept"), kept.end());
    EXPECT_EQ(std::count_if(kept.begin(), kept.end(),
                            [](const std::string &s) { return s.starts_with("INTERFERENCE_LABS_OWN="); }),
              0);
}

// Qt removes these as it starts, while the start's threads read the
// environment: at its end, their removal moves no other entry.
TEST(StartEnvironment, SettledItEndsWithWhatQtRemoves)
{
    qputenv("DESKTOP_STARTUP_ID", "launcher-1");
    qputenv("XDG_ACTIVATION_TOKEN", "token-2");
    qputenv("INTERFERENCE_SET_AFTER", "yes");

    platform::settleEnvironment();
    const std::vector<std::string> settled = platform::currentEnvironment();
    qunsetenv("DESKTOP_STARTUP_ID");
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("INTERFERENCE_SET_AFTER");
    ASSERT_GE(settled.size(), 3u);
    const std::vector<std::string> last(settled.end() - 2, settled.end());
    EXPECT_EQ(last, (std::vector<std::string>{"DESKTOP_STARTUP_ID=launcher-1", "XDG_ACTIVATION_TOKEN=token-2"}));
    EXPECT_NE(std::find(settled.begin(), settled.end(), "INTERFERENCE_SET_AFTER=yes"), settled.end());
}

} // namespace

// The system calculator search on Linux: a PATH of fake calculators, each of
// which notes its name in a marker file when it starts.

#include "platform/calculator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QElapsedTimer>

#include <string>
#include <vector>

namespace {

struct FakeCalculator {
    std::string name;
    bool executable = true;
};

struct SearchCase {
    const char *title;
    std::vector<FakeCalculator> onPath;
    std::string expected; // empty: none may start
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

    void install(const FakeCalculator &fake)
    {
        QFile script(bin_.filePath(QString::fromStdString(fake.name)));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Builtins only: PATH holds nothing but the fakes.
        script.write("#!/bin/sh\necho \"${0##*/}\" >> \"$CALCULATOR_MARKER\"\n");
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

    platform::SystemCalculator calculator;
    const bool started = calculator.start();

    EXPECT_EQ(started, !c.expected.empty());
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
        SearchCase{"none", {{"calc"}, {"kcalc", false}}, ""}),
    [](const testing::TestParamInfo<SearchCase> &info) { return std::string(info.param.title); });

class RecordingCalculator final : public platform::Calculator {
public:
    explicit RecordingCalculator(int *starts) : starts_(starts) {}
    bool start() override { return ++*starts_ > 0; }

private:
    int *starts_;
};

TEST(CalculatorHook, TheInstalledCalculatorIsTheOneUsedUntilReplaced)
{
    int starts = 0;
    auto previous = platform::installCalculator(std::make_unique<RecordingCalculator>(&starts));
    EXPECT_TRUE(platform::calculator().start());
    EXPECT_EQ(starts, 1);

    auto mine = platform::installCalculator(std::move(previous));
    EXPECT_NE(dynamic_cast<RecordingCalculator *>(mine.get()), nullptr);
    platform::installCalculator(nullptr);
    EXPECT_NE(dynamic_cast<platform::SystemCalculator *>(&platform::calculator()), nullptr);
}

} // namespace

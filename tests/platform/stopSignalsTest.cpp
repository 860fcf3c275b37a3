// SPDX-License-Identifier: GPL-3.0-or-later
// The stop signals reach the event loop as a Qt signal, and leave the
// program's signal handling as it was afterwards.

#include "stopSignals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <csignal>
#include <unistd.h>

namespace {

class StopSignalDelivery : public testing::TestWithParam<int> {};

TEST_P(StopSignalDelivery, ReachesTheEventLoop)
{
    platform::StopSignals stop;
    QSignalSpy spy(&stop, &platform::StopSignals::stopRequested);

    ASSERT_EQ(std::raise(GetParam()), 0);

    ASSERT_TRUE(spy.count() > 0 || spy.wait(2000));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Stop, StopSignalDelivery, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int> &info) {
                             return std::string(sigabbrev_np(info.param));
                         });

TEST(StopSignals, OneSignalOfEachKindIsOneRequestEach)
{
    platform::StopSignals stop;
    QSignalSpy spy(&stop, &platform::StopSignals::stopRequested);

    std::raise(SIGINT);
    std::raise(SIGHUP);

    while (spy.count() < 2 && spy.wait(2000)) {
    }
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), SIGINT);
    EXPECT_EQ(spy.at(1).at(0).toInt(), SIGHUP);
}

void (*handlerOf(int signalNumber))(int)
{
    struct sigaction current = {};
    sigaction(signalNumber, nullptr, &current);
    return current.sa_handler;
}

TEST(StopSignals, PutsBackTheHandlingTheyFound)
{
    {
        platform::StopSignals stop;
        EXPECT_NE(handlerOf(SIGTERM), SIG_DFL);
    }
    EXPECT_EQ(handlerOf(SIGTERM), SIG_DFL);
}

// As under nohup: a signal ignored at start is none of the program's stops.
TEST_P(StopSignalDelivery, OneIgnoredAtStartStaysIgnored)
{
    std::signal(GetParam(), SIG_IGN);
    {
        platform::StopSignals stop;
        QSignalSpy spy(&stop, &platform::StopSignals::stopRequested);
        EXPECT_EQ(handlerOf(GetParam()), SIG_IGN);
        ASSERT_EQ(std::raise(GetParam()), 0);
        EXPECT_FALSE(spy.wait(200));
    }
    EXPECT_EQ(handlerOf(GetParam()), SIG_IGN);
    std::signal(GetParam(), SIG_DFL);
}

// A stop while the program starts may be read by an event loop run before
// anyone listens (a wait for the display mode); it is answered all the same.
TEST(StopSignals, ARequestBeforeAnyoneListensIsAnsweredOnceTheyDo)
{
    platform::StopSignals stop;
    ASSERT_EQ(std::raise(SIGTERM), 0);
    QCoreApplication::processEvents();

    QObject receiver;
    int answered = 0;
    stop.whenRequested(&receiver, [&answered] { ++answered; });
    QCoreApplication::processEvents();
    EXPECT_EQ(answered, 1);
}

// Should closing hang, a second stop signal must still end the program.
TEST(StopSignalsDeathTest, ASecondSignalEndsTheProgramAtOnce)
{
    EXPECT_EXIT(
        {
            platform::StopSignals stop;
            std::raise(SIGTERM);
            std::raise(SIGTERM);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
}

// The event loop may hang (inside Qt, or in a system call that waits): the
// stop is then answered without it, the display put back first.
void sayRestored()
{
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, "restored\n", 9);
}

TEST(StopSignalsDeathTest, AStopTheEventLoopDoesNotAnswerEndsTheProgramAfterTheDisplayIsBack)
{
    EXPECT_EXIT(
        {
            platform::StopSignals stop(&sayRestored);
            std::raise(SIGTERM);
            // A hung event loop: nothing reads the request.
            const auto start = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
                ::usleep(10'000);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGTERM), "restored");
}

TEST(StopSignals, AnAnsweredStopEndsNothing)
{
    platform::StopSignals stop(&sayRestored);
    QSignalSpy spy(&stop, &platform::StopSignals::stopRequested);
    ASSERT_EQ(std::raise(SIGINT), 0);
    ASSERT_TRUE(spy.count() > 0 || spy.wait(2000));
    // Still here after the deadline has passed: the answer called it off.
    QTest::qWait((platform::StopSignals::kAnswerWithinSeconds + 1) * 1000);
    SUCCEED();
}

} // namespace

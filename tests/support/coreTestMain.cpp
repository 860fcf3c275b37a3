// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the tests that need a Qt event dispatcher but no display: Qt's
// timers, and QProcess, whose pipes are watched by socket notifiers.

#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

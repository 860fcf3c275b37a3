// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that need a Qt event loop but no display.

#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

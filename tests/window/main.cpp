// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests run on Qt's offscreen platform (also when the test list is
// read at build time) with the Fusion style the program uses.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

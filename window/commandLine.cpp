// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

LabOptions readCommandLine(int argc, char *argv[])
{
    // The parser's help names the program from the application's arguments;
    // a core application needs no display.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("interference"));
    QCoreApplication::setApplicationVersion(QStringLiteral(INTERFERENCE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Интерференция звуковых волн: лабораторная работа для школьного курса физики."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption keepDisplay(
        QStringLiteral("keep-display"),
        QStringLiteral("Не переключать экран на 1024 × 768, оставить его режим как есть."));
    parser.addOption(keepDisplay);
    parser.process(application);

    LabOptions options;
    options.keepDisplay = parser.isSet(keepDisplay);
    return options;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <vector>

// Builds the parser's options from kSettingOptions, lets Qt parse the arguments, and gathers what
// was given into a LabOptions. The core application lives only for this call: Qt allows one
// application object at a time, so it must be gone before the caller creates another.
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
    // Filled in the order of kSettingOptions, so that index i means the same setting in both when
    // the results are read below.
    std::vector<QCommandLineOption> teacherOptions;
    for (const SettingOption &setting : kSettingOptions) {
        teacherOptions.emplace_back(QLatin1String(setting.option),
                                    QCoreApplication::translate("LabSettings", setting.help),
                                    QLatin1String(setting.valueName));
        parser.addOption(teacherOptions.back());
    }
    parser.process(application);

    LabOptions options;
    options.keepDisplay = parser.isSet(keepDisplay);
    for (size_t i = 0; i < teacherOptions.size(); ++i) {
        // An option that was not given adds no entry, which keeps it distinct from one given with
        // an empty value.
        if (!parser.isSet(teacherOptions[i]))
            continue;
        // An empty value name marks a switch. The parser holds no value for it, so its presence is
        // recorded as "true".
        const bool isSwitch = kSettingOptions[i].valueName[0] == '\0';
        options.teacherChoices.append({QLatin1String(kSettingOptions[i].key),
                                       isSwitch ? QStringLiteral("true") : parser.value(teacherOptions[i])});
    }
    return options;
}

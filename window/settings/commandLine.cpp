// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/commandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Built anew on each call, so the description follows the language installed at that moment: the
// early parse does not show it, the full parser's help does.
QCommandLineOption languageOption()
{
    return QCommandLineOption(QStringLiteral("lang"),
                              QCoreApplication::translate("LabOptions", "Язык программы на этот запуск: ru или en."),
                              QStringLiteral("ru|en"));
}

// The language asked for, looked at before the help is written, so that the
// help is in it too.
LabLanguage askedLanguage(const QStringList &arguments)
{
    // parse() only records errors, whereas process() would end the program at the first option
    // unknown to this parser.
    QCommandLineParser early;
    early.addOption(languageOption());
    // The other options are not known here; the full parse below judges them.
    early.parse(arguments);
    const QString asked = early.value(QStringLiteral("lang"));
    // A missing --lang and one with an empty value are treated alike: the system's locale decides.
    if (asked.isEmpty())
        return languageOfLocale(QLocale::system());
    if (const auto language = languageNamed(asked))
        return *language;
    // Said in the locale's language, the one the user reads.
    const LabTexts texts = installLanguage(languageOfLocale(QLocale::system()));
    std::fprintf(stderr, "%s\n",
                 qPrintable(QCoreApplication::translate("LabOptions", "interference: нет языка «%1», есть ru и en")
                                .arg(quotedValue(asked))));
    // An unknown language ends the program here with status 1, so the caller only ever receives a
    // language the lab has.
    std::exit(1);
}

} // namespace

// The core application and the translations last only for this call. Both are gone on return,
// which lets the caller make its own application object and means it must install the language
// again.
LabOptions readCommandLine(int argc, char *argv[])
{
    // The parser's help names the program from the application's arguments;
    // a core application needs no display.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("interference"));
    QCoreApplication::setApplicationVersion(QStringLiteral(INTERFERENCE_VERSION));

    LabOptions options;
    options.language = askedLanguage(QCoreApplication::arguments());
    // Must come before the parser is filled: the option texts are translated as they are added,
    // not when the help is printed.
    const LabTexts texts = installLanguage(options.language);

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "LabOptions", "Интерференция звуковых волн: лабораторная работа для школьного курса физики."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption keepDisplay(
        QStringLiteral("keep-display"),
        QCoreApplication::translate("LabOptions", "Не переключать экран на 1024 × 768, оставить его режим как есть."));
    parser.addOption(keepDisplay);
    parser.addOption(languageOption());
    const QCommandLineOption classFolder(
        QStringLiteral("class"),
        QCoreApplication::translate("LabOptions", "Показать учителю работы, сданные в папку класса, вместо работы."),
        QCoreApplication::translate("LabOptions", "ПАПКА"));
    parser.addOption(classFolder);
    // Kept in the order of kSettingOptions, because the loop after parsing pairs the two by index.
    std::vector<QCommandLineOption> teacherOptions;
    for (const SettingOption &setting : kSettingOptions) {
        teacherOptions.emplace_back(QLatin1String(setting.option),
                                    QCoreApplication::translate("LabSettings", setting.help),
                                    QLatin1String(setting.valueName));
        parser.addOption(teacherOptions.back());
    }
    // Does not return for --help, --version or a faulty command line: it prints its text and
    // exits. What follows can rely on valid options.
    parser.process(application);

    options.keepDisplay = parser.isSet(keepDisplay);
    // A relative folder is resolved against the current directory now, so a later change of
    // directory does not affect it.
    if (parser.isSet(classFolder))
        options.classFolder = QDir(parser.value(classFolder)).absolutePath();
    // Only options actually given are passed on, so an absent one leaves the value from the
    // settings files in place.
    for (size_t i = 0; i < teacherOptions.size(); ++i) {
        if (!parser.isSet(teacherOptions[i]))
            continue;
        // An option with an empty valueName takes no value, so its presence alone is recorded as
        // "true"; the others pass on their text as typed, unchecked here.
        const bool isSwitch = kSettingOptions[i].valueName[0] == '\0';
        options.teacherChoices.append({QLatin1String(kSettingOptions[i].key),
                                       isSwitch ? QStringLiteral("true") : parser.value(teacherOptions[i])});
    }
    return options;
}

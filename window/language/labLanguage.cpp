// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/labLanguage.h"

#include "language/qtTranslations.h"

#include <QCoreApplication>

namespace {

// The size is compared first, so at() is not asked for a character past the end when the text is
// just the code.
bool isLanguage(const QString &uiLanguage, QLatin1String code)
{
    // "en", "en-GB", "en_GB.UTF-8", but not "eng".
    return uiLanguage.startsWith(code, Qt::CaseInsensitive)
        && (uiLanguage.size() == code.size() || !uiLanguage.at(code.size()).isLetter());
}

QLocale numbersOf(LabLanguage language)
{
    if (language == LabLanguage::Russian)
        return QLocale(QLocale::Russian, QLocale::Russia);
    // With English chosen on a system of another language, the British locale supplies the number
    // format; an en_US system keeps its own.
    const QLocale system = QLocale::system();
    return system.language() == QLocale::English ? system : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

} // namespace

LabLanguage languageOfLocale(const QLocale &locale)
{
    // The locale's order of preference decides: German, English, Russian gives English, since
    // German matches neither test and English comes before Russian.
    for (const QString &each : locale.uiLanguages()) {
        if (isLanguage(each, QLatin1String("en")))
            return LabLanguage::English;
        if (isLanguage(each, QLatin1String("ru")))
            return LabLanguage::Russian;
    }
    return LabLanguage::Russian;
}

std::optional<LabLanguage> languageNamed(const QString &code)
{
    // The match is exact, unlike isLanguage(): "EN" and "en_GB" both give nullopt.
    if (code == QLatin1String("ru"))
        return LabLanguage::Russian;
    if (code == QLatin1String("en"))
        return LabLanguage::English;
    return std::nullopt;
}

LabTexts installLanguage(LabLanguage language)
{
    const QLocale numbers = numbersOf(language);
    // This changes every QLocale made without arguments from here on, but not the ones that
    // already exist.
    QLocale::setDefault(numbers);
    LabTexts texts;
    if (language == LabLanguage::English) {
        // A translator leaves the application when it is destroyed, so the caller must keep the
        // returned LabTexts as long as the language is wanted. If loading or installing fails, lab
        // is null again and the source texts show.
        texts.lab = std::make_unique<QTranslator>();
        if (!texts.lab->load(QStringLiteral(":/i18n/interference_en.qm"))
            || !QCoreApplication::installTranslator(texts.lab.get()))
            texts.lab.reset();
    }
    texts.qt = installQtTranslations(numbers);
    return texts;
}

char answerSeparator()
{
    //: The decimal separator the answers are typed with in this language, "," or "."
    const QString separator = QCoreApplication::translate("LabLanguage", ",");
    // With no translation installed the source text "," comes back, which is right for Russian;
    // anything other than "." also counts as a comma.
    return separator == QLatin1String(".") ? '.' : ',';
}

QString decimalText(double value, int decimals)
{
    // QString::number ignores the default locale and writes a point without group separators, so
    // only the decimal point is replaced: 1.57 with two decimals becomes "1.57", then "1,57".
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(answerSeparator()));
}

char tableSeparator()
{
    return answerSeparator() == ',' ? ';' : ',';
}

QString textsLanguageCode()
{
    //: The code of this translation's language, as the handbook's folder is named
    return QCoreApplication::translate("LabLanguage", "ru");
}

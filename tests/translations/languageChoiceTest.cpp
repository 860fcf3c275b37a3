// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the lab speaks: the user's locale chooses, English for
// English and Russian for everything else.

#include "language/labLanguage.h"

#include <gtest/gtest.h>

namespace {

// Checks the choice of language from a locale and from an option's text, then what installing a
// language changes. The first two are plain mappings from input to result; the last alters the
// process-wide default locale and has to put it back.
TEST(LanguageChoice, EnglishForAnEnglishLocaleRussianForEveryOther)
{
    struct Case {
        const char *locale;
        LabLanguage language;
    };
    // The language part decides, not the territory: ru_UA and uk_UA both give Russian, and so does
    // "C", which names no language.
    const Case cases[] = {
        {"en_GB", LabLanguage::English}, {"en_US", LabLanguage::English}, {"en", LabLanguage::English},
        {"ru_RU", LabLanguage::Russian}, {"ru_UA", LabLanguage::Russian}, {"de_DE", LabLanguage::Russian},
        {"uk_UA", LabLanguage::Russian}, {"C", LabLanguage::Russian},
    };
    for (const Case &c : cases)
        EXPECT_EQ(languageOfLocale(QLocale(QString::fromLatin1(c.locale))), c.language) << c.locale;
}

TEST(LanguageChoice, TheLangOptionNamesRussianOrEnglishOnly)
{
    EXPECT_EQ(languageNamed("ru"), LabLanguage::Russian);
    EXPECT_EQ(languageNamed("en"), LabLanguage::English);
    // The match is exact: upper case, full words, locale names and the empty string all give
    // nullopt.
    for (const char *other : {"", "de", "EN", "english", "ru_RU"})
        EXPECT_EQ(languageNamed(QString::fromLatin1(other)), std::nullopt) << other;
}

TEST(LanguageChoice, TheLanguageBringsItsNumbersAndSeparator)
{
    {
        // The block ends the life of these texts before the next language is installed.
        const LabTexts texts = installLanguage(LabLanguage::English);
        EXPECT_NE(texts.lab, nullptr);
        EXPECT_EQ(QLocale().decimalPoint(), ".");
        EXPECT_EQ(answerSeparator(), '.');
        EXPECT_EQ(textsLanguageCode(), "en");
    }
    {
        const LabTexts texts = installLanguage(LabLanguage::Russian);
        // Russian is the language of the source texts, so there is no translator to hold.
        EXPECT_EQ(texts.lab, nullptr);
        EXPECT_EQ(QLocale().decimalPoint(), ",");
        EXPECT_EQ(answerSeparator(), ',');
        EXPECT_EQ(textsLanguageCode(), "ru");
    }
    // Later tests in the same process would otherwise inherit the Russian number format.
    QLocale::setDefault(QLocale::system());
}

} // namespace

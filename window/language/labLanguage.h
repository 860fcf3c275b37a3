// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the lab speaks. Its texts are written in Russian; English
// comes from the translation embedded under :/i18n. The user's locale
// chooses (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as QLocale reads them):
// English for English, Russian for Russian and for every language the lab
// has no texts in. The numbers follow the language: "1,57" in Russian,
// "1.57" in English.

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>
#include <optional>

enum class LabLanguage { Russian, English };

// The first of the locale's languages that the lab speaks, Russian if none.
LabLanguage languageOfLocale(const QLocale &locale);

// "ru" or "en", as --lang names them.
std::optional<LabLanguage> languageNamed(const QString &code);

// The lab's texts and Qt's own in one language, in use while it lives.
struct LabTexts {
    std::unique_ptr<QTranslator> lab; // none for Russian, the texts' own language
    std::unique_ptr<QTranslator> qt;  // the edits' menu, the message boxes' buttons
};

// Installs the language's texts into the running application and makes its
// number format the default. An English locale keeps its own region.
LabTexts installLanguage(LabLanguage language);

// What the installed texts tell of their language: the decimal separator the
// answers are typed with ("," or "."), and the code naming the handbook's
// folder ("ru", "en").
char answerSeparator();
QString textsLanguageCode();
// A number with that many decimals and the language's separator: "41,3" in
// Russian, "41.3" in English.
QString decimalText(double value, int decimals);
// The field separator of a table for spreadsheets in the language: ';'
// beside decimal commas, ',' beside decimal points.
char tableSeparator();

// SPDX-License-Identifier: GPL-3.0-or-later
// Run by the build: fails when the English translation embedded in the
// language library does not load or does not translate, so that no build
// ships a lab that cannot speak English.

#include "language/labLanguage.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const LabTexts texts = installLanguage(LabLanguage::English);
    if (!texts.lab) {
        std::fprintf(stderr, "the embedded English translation :/i18n/interference_en.qm does not load\n");
        return 1;
    }
    if (textsLanguageCode() != QLatin1String("en") || answerSeparator() != '.') {
        std::fprintf(stderr, "the embedded English translation loads but does not translate\n");
        return 1;
    }
    return 0;
}

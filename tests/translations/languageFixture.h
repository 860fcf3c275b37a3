// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab window built in a chosen language: the texts are installed before
// the window is made, as the program does, and taken out after it.

#include "language/labLanguage.h"
#include "windowFixture.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

class LanguageTest : public WindowTest
{
protected:
    // Builds the window with these texts installed; a null translator
    // leaves the Russian source texts.
    void startIn(std::unique_ptr<QTranslator> texts)
    {
        translator = std::move(texts);
        if (translator)
            QCoreApplication::installTranslator(translator.get());
        WindowTest::SetUp();
    }
    void startIn(LabLanguage language)
    {
        labTexts = installLanguage(language);
        WindowTest::SetUp();
    }

    void SetUp() override {}
    void TearDown() override
    {
        WindowTest::TearDown();
        labTexts = {};
        translator.reset();
        QLocale::setDefault(QLocale::system());
    }

    LabTexts labTexts;
    std::unique_ptr<QTranslator> translator;
};

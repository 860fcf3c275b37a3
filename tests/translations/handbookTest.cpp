// SPDX-License-Identifier: GPL-3.0-or-later
// F1 and the «?» button open the handbook in the lab's language, and its
// «О программе» shows the name, version, licence, homepage and Qt version.

#include "languageFixture.h"

#include "handbook/aboutBox.h"
#include "handbook/handbook.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

// Runs each test once per language, opening the handbook over the lab window and reading its text
// and its About box. GetParam() gives startIn the language and also picks the expected texts. The
// handbook exists only after F1 or the help button has opened it, so handbook() is asked afresh
// after that step.
class HandbookTest : public LanguageTest, public testing::WithParamInterface<LabLanguage>
{
protected:
    // The empty name leaves the type alone to identify the window.
    Handbook *handbook() const { return driver().control<Handbook>(QString()); }
};

TEST_P(HandbookTest, F1AndTheQuestionMarkOpenTheHandbookInTheLabsLanguage)
{
    startIn(GetParam());
    const bool english = GetParam() == LabLanguage::English;
    // Shortcuts are matched against the active window, so the form is made active before F1 is
    // sent.
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F1);
    ASSERT_NE(handbook(), nullptr);
    EXPECT_TRUE(handbook()->isVisible());
    const QString text = handbook()->browser()->toPlainText();
    const QStringList headingsInEnglish = {"The exercise step by step", "Keyboard and screen reader", "The teacher's settings",
                                  "The journal", "The display mode"};
    const QStringList headingsInRussian = {"Работа шаг за шагом", "Клавиатура и программа экранного доступа",
                                 "Настройки учителя", "Журнал", "Режим экрана"};
    for (const QString &heading : english ? headingsInEnglish : headingsInRussian)
        EXPECT_TRUE(text.contains(heading)) << heading.toStdString();

    handbook()->close();
    control<QPushButton>("Btn_help")->click();
    EXPECT_TRUE(handbook()->isVisible());
    // Opening, closing and opening again must leave a single Handbook, not one more for each
    // opening.
    EXPECT_EQ(driver().controls<Handbook>().size(), 1);
}

TEST_P(HandbookTest, AboutNamesVersionLicenceHomepageAndQt)
{
    startIn(GetParam());
    form->Btn_helpClick();
    Handbook *opened = handbook();
    QString summary, licence;
    // The box is modal, so the click further down does not return until it closes. The timer is
    // therefore queued first and fires inside the box's own event loop, where it copies the texts
    // out and rejects the box to let the click return.
    QTimer::singleShot(0, form.get(), [&] {
        auto *about = qobject_cast<AboutBox *>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        summary = driver().control<QLabel>("AboutSummary", about)->text();
        licence = driver().control<QPlainTextEdit>("LicenceText", about)->toPlainText();
        about->reject();
    });
    driver().control<QPushButton>("AboutButton", opened)->click();
    // qVersion() is the Qt library loaded at run time, which can differ from the one compiled
    // against.
    for (const QString &part : {QStringLiteral(INTERFERENCE_VERSION), QStringLiteral("GPL-3.0-or-later"),
                                QStringLiteral("https://schoollab.org/interference/"), QString::fromLatin1(qVersion())})
        EXPECT_TRUE(summary.contains(part)) << part.toStdString() << " in " << summary.toStdString();
    EXPECT_TRUE(summary.contains(GetParam() == LabLanguage::English ? "Interference of Sound Waves"
                                                                      : "Интерференция звуковых волн"));
    EXPECT_TRUE(licence.contains("GNU GENERAL PUBLIC LICENSE"));
    EXPECT_TRUE(licence.contains("Version 3, 29 June 2007"));
}

INSTANTIATE_TEST_SUITE_P(Languages, HandbookTest, testing::Values(LabLanguage::Russian, LabLanguage::English),
                         [](const testing::TestParamInfo<LabLanguage> &info) {
                             // The returned word becomes the end of the test's name, where
                             // googletest accepts only letters, digits and underscores.
                             return std::string(info.param == LabLanguage::English ? "English" : "Russian");
                         });

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The window in English: its texts, the answers typed and checked with a
// decimal point; and the Russian title lettering, drawn at run time, equal
// to the committed picture.

#include "languageFixture.h"

#include "pictureBox.h"
#include "pictureResources.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class EnglishWindowTest : public LanguageTest
{
protected:
    QString text(const char *name) const
    {
        if (auto *label = form->findChild<QLabel *>(name))
            return label->text();
        return control<QPushButton>(name)->text();
    }
};

TEST_F(EnglishWindowTest, ThePagesAndReadOutsSpeakEnglish)
{
    startIn(LabLanguage::English);
    EXPECT_EQ(form->windowTitle(),
              "Interference of Sound Waves  (a laboratory exercise for the school physics course)");
    const std::pair<const char *, const char *> shown[] = {
        {"Button4", "Title page"}, {"Button1", "Procedure"},  {"Button2", "Experiment"},
        {"Button3", "Calculator"}, {"Button5", "Close"},      {"Label1", "Laboratory exercise"},
        {"Lbl_ton", "400 Hz"},     {"Button8", "on"},         {"Label14", "Wavelength:"},
        {"Label5", "cm"},          {"Button6", "Check"},      {"Button7", "Clear"},
    };
    for (const auto &[name, expected] : shown)
        EXPECT_EQ(text(name), expected) << name;
    EXPECT_TRUE(text("Label10").contains("\nProcedure:\nSwitch the generator on.\n"));
    form->Button14Click();
    EXPECT_EQ(text("Lbl_ton"), "1000 Hz");
    form->Button8Click();
    EXPECT_EQ(text("Button8"), "off");
}

TEST_F(EnglishWindowTest, AnswersTakeADecimalPointAndTheCheckShowsOne)
{
    startIn(LabLanguage::English);
    form->Button2Click();
    QApplication::setActiveWindow(form.get());
    auto *answer = control<QLineEdit>("Ed_o");
    answer->setFocus();
    QTest::keyClicks(answer, "41,2.5");
    EXPECT_EQ(answer->text(), "41.25");
    answer->clear();
    answer->insert("3,3");
    EXPECT_EQ(answer->text(), "3.3");

    form->Button13Click(); // 800 Hz
    control<QPushButton>("Button6")->click();
    EXPECT_EQ(text("Lbl_prov"), "41.25");
}

TEST_F(EnglishWindowTest, TheRussianTitleLetteringIsTheCommittedPicture)
{
    startIn(LabLanguage::Russian);
    const QImage drawn = control<PictureBox>("Image1")->picture().convertToFormat(QImage::Format_ARGB32);
    const QImage committed = QImage(QString::fromLatin1(assets::titlePicture)).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(drawn, committed);
}

TEST_F(EnglishWindowTest, TheEnglishTitleLetteringIsDrawnFromItsText)
{
    startIn(LabLanguage::English);
    const QImage english = control<PictureBox>("Image1")->picture();
    const QImage russian = QImage(QString::fromLatin1(assets::titlePicture));
    EXPECT_EQ(english.size(), russian.size());
    EXPECT_NE(english.convertToFormat(QImage::Format_ARGB32), russian.convertToFormat(QImage::Format_ARGB32));
}

} // namespace

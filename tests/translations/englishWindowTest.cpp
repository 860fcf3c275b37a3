// SPDX-License-Identifier: GPL-3.0-or-later
// The window in English: its texts, the answers typed and checked with a
// decimal point; and the Russian lettering of the title and the generator,
// drawn at run time, equal to the committed pictures.

#include "languageFixture.h"

#include "controls/pictureBox.h"
#include "pictureResources.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Builds the lab window in a chosen language and compares what its controls show with fixed
// English texts, typed answers and pictures. The fixture's SetUp is empty, so each test has to
// call startIn before it uses form: that call installs the texts and then makes the window. Texts
// and pictures are read back through the two helpers below, which find a control by its object
// name.
class EnglishWindowTest : public LanguageTest
{
protected:
    // Looks for a label of this name first and falls back to a push button, so one table can mix
    // both kinds.
    QString text(const char *name) const
    {
        if (auto *label = driver().control<QLabel>(name))
            return label->text();
        return control<QPushButton>(name)->text();
    }
    // QImage equality also depends on the pixel format, so this side and committedPicture are both
    // brought to ARGB32.
    QImage shownPicture(const char *name) const
    {
        return control<PictureBox>(name)->picture().convertToFormat(QImage::Format_ARGB32);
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
    // The caption names what the next click does: "on" while the generator is silent, "off" once
    // it plays.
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
    // The typed comma becomes a point and the second separator is dropped, so "41,2.5" ends as
    // 41.25.
    QTest::keyClicks(answer, "41,2.5");
    EXPECT_EQ(answer->text(), "41.25");
    answer->clear();
    // insert() puts the text in without key events, so the comma has to be turned into a point on
    // this path too.
    answer->insert("3,3");
    EXPECT_EQ(answer->text(), "3.3");

    form->Button13Click(); // 800 Hz
    control<QPushButton>("Button6")->click();
    // The field last held 3.3, so 41.25 is the lab's own wavelength for 800 Hz and not an echo of
    // the answer.
    EXPECT_EQ(text("Lbl_prov"), "41.25");
}

// The pictures with lettering, drawn from their texts at run time.
struct Lettered {
    const char *control;
    const char *committed;
};
constexpr Lettered kLettered[] = {{"Image1", assets::titlePicture}, {"Img_gen", assets::generatorPicture}};

QImage committedPicture(const char *resource)
{
    return assets::picture(resource).convertToFormat(QImage::Format_ARGB32);
}

TEST_F(EnglishWindowTest, TheRussianLetteringIsTheCommittedPicture)
{
    startIn(LabLanguage::Russian);
    for (const Lettered &picture : kLettered)
        EXPECT_EQ(shownPicture(picture.control), committedPicture(picture.committed)) << picture.control;
}

TEST_F(EnglishWindowTest, TheEnglishLetteringIsDrawnFromItsText)
{
    startIn(LabLanguage::English);
    for (const Lettered &picture : kLettered) {
        const QImage english = shownPicture(picture.control);
        const QImage russian = committedPicture(picture.committed);
        // The size must stay that of the Russian picture, while the pixels must differ, which a
        // fallback to the committed picture would not pass.
        EXPECT_EQ(english.size(), russian.size()) << picture.control;
        EXPECT_NE(english, russian) << picture.control;
    }
}

} // namespace

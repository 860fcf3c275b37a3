// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson that cannot be gamed: the hidden letters keep their frequencies
// in the journal from start to start, the button chosen at start is dealt
// with them, and the tries of the check are in the journal and its report.

#include "childProcess.h"
#include "journal/journal.h"
#include "journal/journalStore.h"
#include "realService.h"
#include "windowFixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <map>
#include <set>

namespace {

const char *const kFrequencyButtons[] = {"Button12", "Button11", "Button13", "Button14"};

class FairLessonTest : public WindowTest
{
protected:
    void SetUp() override
    {
        labSettings.teacher.hiddenFrequency = true;
        WindowTest::SetUp();
        form->Button2Click();
    }

    // A new window on the same journal, as at the next start.
    void restart()
    {
        form.reset();
        WindowTest::SetUp();
    }

    // The frequency each lettered button plays.
    std::map<QString, int32_t> letters()
    {
        std::map<QString, int32_t> played;
        const int32_t chosen = form->labState().ton;
        for (const char *name : kFrequencyButtons) {
            auto *button = control<QPushButton>(name);
            button->click();
            played[button->text()] = form->labState().ton;
        }
        for (const char *name : kFrequencyButtons)
            if (played[control<QPushButton>(name)->text()] == chosen)
                control<QPushButton>(name)->click();
        return played;
    }

    QString chosenButton() const
    {
        for (const char *name : kFrequencyButtons)
            if (control<QPushButton>(name)->isChecked())
                return QString::fromLatin1(name);
        return {};
    }

    void startNewJournal()
    {
        form->ButtonJournalClick();
        control<QPushButton>("ButtonNewJournal")->click();
        for (QMessageBox *box : form->findChildren<QMessageBox *>())
            if (box->isVisible() && box->objectName() == "NewJournalQuestion")
                box->button(QMessageBox::Yes)->click();
        QApplication::processEvents();
        form->Button2Click();
    }

    const Journal &journal() const { return form->labJournal().journal(); }
};

TEST_F(FairLessonTest, EachLetterKeepsItsFrequencyOverFiveStarts)
{
    const std::map<QString, int32_t> dealt = letters();
    ASSERT_EQ(dealt.size(), 4u);
    const QString startButton = chosenButton();
    const int32_t startTon = form->labState().ton;
    ASSERT_TRUE(journal().contents().deal);
    for (int start = 2; start <= 5; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        restart();
        EXPECT_EQ(chosenButton(), startButton);
        EXPECT_EQ(form->labState().ton, startTon);
        EXPECT_EQ(letters(), dealt);
    }
    form->labJournal().waitUntilSaved();
    EXPECT_EQ(JournalStore(journalFolders().journalFile).load().contents.deal, journal().contents().deal);
}

// Each new journal deals afresh, the start button with the letters, so it
// is not the 400 Hz one, nor any one button, every time.
TEST_F(FairLessonTest, NewJournalsDealTheStartButtonToo)
{
    std::set<QString> startButtons;
    std::set<int32_t> startTons;
    std::set<std::map<QString, int32_t>> deals;
    for (int n = 0; n < 12; ++n) {
        startNewJournal();
        ASSERT_TRUE(journal().contents().deal);
        startButtons.insert(chosenButton());
        startTons.insert(form->labState().ton);
        deals.insert(letters());
    }
    EXPECT_GT(startButtons.size(), 1u);
    EXPECT_GT(startTons.size(), 1u);
    EXPECT_GT(deals.size(), 1u);
}

// Turning the hidden frequency on in the middle of a run: the chosen button
// would show the letter of the frequency the pupil has just seen, so the
// deal's start button is chosen; and the journal's deal stands.
TEST_F(FairLessonTest, HidingTheFrequencyAgainChoosesTheDealsStartButton)
{
    const std::map<QString, int32_t> dealt = letters();
    const QString startButton = chosenButton();
    lab::TeacherSettings shown = form->teacherSettings();
    shown.hiddenFrequency = false;
    form->setTeacherSettings(shown);
    control<QPushButton>("Button14")->click(); // 1000 Hz, seen
    shown.hiddenFrequency = true;
    form->setTeacherSettings(shown);
    EXPECT_EQ(chosenButton(), startButton);
    EXPECT_EQ(letters(), dealt);
}

class GradedFairLessonTest : public FairLessonTest
{
protected:
    void SetUp() override
    {
        labSettings.teacher.gradeAnswer = true;
        FairLessonTest::SetUp();
    }
    void check(const QString &answer)
    {
        control<QLineEdit>("Ed_o")->setText(answer);
        control<QPushButton>("Button6")->click();
    }
};

TEST_F(GradedFairLessonTest, TheTriesAreOnTheJournalPageAndInTheReport)
{
    REQUIRE_REAL_SERVICE(!testsupport::findOnPath("pdftotext").empty(), "pdftotext (poppler-utils)");
    check("10");
    check("11");
    // The wavelength of whatever the start button plays.
    check(QString::number(33000 / form->labState().ton));
    EXPECT_TRUE(control<QLabel>("Lbl_prov")->text().startsWith("Верно ("));
    const QString line = form->frequencyLabel() + ": попыток проверки — 3, из них «Верно» — 1";

    form->ButtonJournalClick();
    EXPECT_TRUE(control<QLabel>("Lbl_results")->text().contains(line)) << control<QLabel>("Lbl_results")->text().toStdString();
    control<QPushButton>("ButtonSaveReport")->click();
    const QStringList reports = QDir(journalFolders().reportFolder).entryList({"*.pdf"});
    ASSERT_EQ(reports.size(), 1);
    const testsupport::CommandResult text = testsupport::runCommand(
        {"pdftotext", QDir(journalFolders().reportFolder).filePath(reports[0]).toStdString(), "-"});
    ASSERT_TRUE(text.succeeded());
    EXPECT_NE(text.output.find(line.toStdString()), std::string::npos) << text.output;
}

} // namespace

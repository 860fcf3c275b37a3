// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson that cannot be gamed: the hidden letters keep their frequencies
// in the journal from start to start, the button chosen at start is dealt
// with them, and the tries of the check are in the journal and its report.

#include "accessibility/accessibleControls.h"
#include "childProcess.h"
#include "hiddenFrequency.h"
#include "journal/journal.h"
#include "journal/journalStore.h"
#include "journalLimits.h"
#include "realService.h"
#include "windowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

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
        const int32_t chosen = form->bench().selection().ton;
        for (const char *name : kFrequencyButtons) {
            auto *button = control<QPushButton>(name);
            button->click();
            played[button->text()] = form->bench().selection().ton;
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
        for (QMessageBox *box : driver().controls<QMessageBox>())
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
    const int32_t startTon = form->bench().selection().ton;
    ASSERT_TRUE(journal().contents().deal);
    for (int start = 2; start <= 5; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        restart();
        EXPECT_EQ(chosenButton(), startButton);
        EXPECT_EQ(form->bench().selection().ton, startTon);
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
        startTons.insert(form->bench().selection().ton);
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
    lab::TeacherSettings shown = form->bench().teacher();
    shown.hiddenFrequency = false;
    form->setTeacherSettings(shown);
    control<QPushButton>("Button14")->click(); // 1000 Hz, seen
    shown.hiddenFrequency = true;
    form->setTeacherSettings(shown);
    EXPECT_EQ(chosenButton(), startButton);
    EXPECT_EQ(letters(), dealt);
}

// The class's seed gives every machine the same letters, which the teacher
// knows; a journal dealt before takes the class's deal.
TEST_F(FairLessonTest, AClassSeedGivesTheLettersTheClasssFrequencies)
{
    lab::TeacherSettings classDeal = form->bench().teacher();
    classDeal.classSeed = 1234u;
    form->setTeacherSettings(classDeal);
    const lab::FrequencyDeal rows = lab::dealFrequencies(1234u);
    std::map<QString, int32_t> expected;
    for (size_t i = 0; i < rows.size(); ++i)
        expected[control<QPushButton>(kFrequencyButtons[i])->text()] = lab::kFrequencyTable[size_t(rows[i])].ton;
    EXPECT_EQ(letters(), expected);
    ASSERT_TRUE(journal().contents().deal);
    EXPECT_EQ(lab::dealtRows(*journal().contents().deal), rows);

    labSettings.teacher.classSeed = 1234u;
    restart();
    EXPECT_EQ(letters(), expected);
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
    check(QString::number(33000 / form->bench().selection().ton));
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

// A journal at the tries' limit keeps no more, so that it still reads back.
TEST_F(GradedFairLessonTest, TheTriesStopAtTheJournalsLimit)
{
    form.reset();
    lab::JournalContents full;
    full.tries.assign(lab::kMaxJournalTries, {"2027-01-04T08:00:00", {400, lab::RecordedFrequency::kShown}, 10,
                                              lab::Verdict::Wrong});
    ASSERT_TRUE(JournalStore(journalFolders().journalFile).save(full));
    WindowTest::SetUp();
    check("10");
    EXPECT_EQ(journal().contents().tries.size(), lab::kMaxJournalTries);
    form->labJournal().waitUntilSaved();
    const JournalStore::Loaded loaded = JournalStore(journalFolders().journalFile).load();
    EXPECT_FALSE(loaded.setAside) << loaded.reason.toStdString();
    EXPECT_EQ(loaded.contents.tries.size(), lab::kMaxJournalTries);
}

// What «Записать» did stands on the bench and is said; a message goes
// when what it speaks of changes: the microphone's place, the frequency,
// the answer, the records.
class BenchMessagesTest : public WindowTest
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Russian));
        WindowTest::SetUp();
        form->Button2Click();
        form->Button8Click();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QLocale::setDefault(QLocale::system());
    }
    void moveTo(int left) { driver().moveMicrophoneTo(left); }
    QString shown(const char *label) const { return control<QLabel>(label)->text(); }
    QString said() const { return driver().control<accessibility::LiveAnnouncer>(QString())->message(); }
};

TEST_F(BenchMessagesTest, RecordingIsShownOnTheBenchAndSaid)
{
    moveTo(487);
    control<QPushButton>("ButtonRecord")->click();
    const QString recorded = "Записано: 400 Гц, смещение 387 см, разность хода 0 см, максимум, номер 0";
    EXPECT_EQ(shown("Lbl_status"), recorded);
    EXPECT_TRUE(control("Lbl_status")->isVisible());
    EXPECT_EQ(said(), recorded);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(control("Lbl_status"))->text(QAccessible::Name),
              "Стенд: " + recorded);
    EXPECT_EQ(shown("Lbl_journalStatus"), recorded);
    moveTo(488);
    EXPECT_EQ(shown("Lbl_status"), "");
}

TEST_F(BenchMessagesTest, ACheckResultGoesWithTheFrequencyThePlaceOrTheAnswerItSpokeOf)
{
    const auto checked = [this] {
        control<QLineEdit>("Ed_o")->setText("41");
        control<QPushButton>("Button6")->click();
        return !shown("Lbl_prov").isEmpty();
    };
    ASSERT_TRUE(checked());
    control<QPushButton>("Button13")->click();
    EXPECT_EQ(shown("Lbl_prov"), "");
    ASSERT_TRUE(checked());
    EXPECT_EQ(shown("Lbl_prov"), "41,25");
    moveTo(500);
    EXPECT_EQ(shown("Lbl_prov"), "");
    ASSERT_TRUE(checked());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    QApplication::sendEvent(control("Ed_o"), &key);
    EXPECT_EQ(control<QLineEdit>("Ed_o")->text(), "415");
    EXPECT_EQ(shown("Lbl_prov"), "");
    // The program's own change of the field is no edit of the pupil's.
    ASSERT_TRUE(checked());
    EXPECT_EQ(shown("Lbl_prov"), "41,25");
}

TEST_F(BenchMessagesTest, TheJournalPagesMessageFollowsNewRecords)
{
    moveTo(487);
    control<QPushButton>("ButtonRecord")->click();
    control<QPushButton>("ButtonRecord")->click();
    form->ButtonJournalClick();
    auto *table = driver().control<QTableView>(QString());
    ASSERT_NE(table, nullptr);
    table->selectRow(0);
    control<QPushButton>("ButtonDeleteRecord")->click();
    EXPECT_EQ(shown("Lbl_journalStatus"), "Запись 1 удалена.");
    form->Button2Click();
    moveTo(536);
    control<QPushButton>("ButtonRecord")->click();
    EXPECT_TRUE(shown("Lbl_journalStatus").startsWith("Записано: 400 Гц, смещение 436 см")) << shown("Lbl_journalStatus").toStdString();
}

} // namespace

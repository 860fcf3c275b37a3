// SPDX-License-Identifier: GPL-3.0-or-later
// «Сдать работу» on the journal page, and the name asked before the bench
// when each pupil has hidden frequencies of their own.

#include "classroom/pupilNameDialog.h"
#include "hiddenFrequency.h"
#include "journal/journal.h"
#include "journal/journalFormat.h"
#include "pupilDeal.h"
#include "smallDisk.h"
#include "windowFixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>

namespace {

// Drives the real form, through a window fixture, from a pupil's name to files in the class folder
// or to buttons dealt for that pupil. The hand-in tests open the journal page with one record
// made, type a name, click the button, and then compare the status line, the message box and the
// folder's listing. The folder is only named by the fixture, so each test decides whether it is
// absent, ordinary or on a small full disk. The deal tests instead compare what the bench plays
// with a deal worked out apart from the form. In both fixtures the settings must be filled before
// the base SetUp.
class HandInTest : public WindowTest
{
protected:
    void SetUp() override
    {
        labSettings.classFolder = classFolder();
        WindowTest::SetUp();
        form->Button2Click();
        form->Button8Click();
        control<QPushButton>("ButtonRecord")->click();
        form->ButtonJournalClick();
    }

    QString classFolder() const { return scratch.filePath("class"); }
    QString status() const { return control<QLabel>("Lbl_journalStatus")->text(); }
    QStringList handedIn() const
    {
        // Hidden and system files are listed too, so a temporary file left behind under a dot name
        // would also spoil the counts. A folder that does not exist gives an empty list.
        return QDir(classFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    void name(const QString &pupil, const QString &schoolClass)
    {
        control<QLineEdit>("Ed_pupil")->setText(pupil);
        // setText() emits textChanged but not textEdited, which Qt keeps for typing by the user,
        // so the signal is sent by hand here.
        emit control<QLineEdit>("Ed_pupil")->textEdited(pupil);
        control<QLineEdit>("Ed_class")->setText(schoolClass);
        emit control<QLineEdit>("Ed_class")->textEdited(schoolClass);
    }
    // Clicks «Сдать работу» and waits until the writing is over.
    void handIn()
    {
        auto *button = control<QPushButton>("ButtonHandIn");
        button->click();
        // The button being enabled again is the sign that writing has ended. A hand-in refused at
        // once passes without waiting; 20 seconds is only the upper limit.
        EXPECT_TRUE(QTest::qWaitFor([&] { return button->isEnabled(); }, 20000));
        QApplication::processEvents();
    }
    QMessageBox *openMessage() const
    {
        // Boxes already closed may still be children of the form, so only a visible one counts.
        // The result is null when none is showing, and callers assert on that before reading the
        // text.
        for (QMessageBox *box : form->findChildren<QMessageBox *>())
            if (box->isVisible())
                return box;
        return nullptr;
    }
    void closeMessages()
    {
        for (QMessageBox *box : form->findChildren<QMessageBox *>())
            box->close();
        QApplication::processEvents();
    }
};

TEST_F(HandInTest, HandsInTheJournalAndTheReportAndAgainAsANewVersion)
{
    ASSERT_TRUE(QDir().mkpath(classFolder()));
    name(QStringLiteral("Иванов Пётр"), QStringLiteral("9 Б"));
    handIn();
    EXPECT_TRUE(status().startsWith("Работа сдана: 9 Б Иванов Пётр ")) << status().toStdString();
    handIn();
    const QStringList files = handedIn();
    // Two hand-ins of two files each, a journal and a report, make 4. A second hand-in that
    // overwrote the first would leave 2.
    ASSERT_EQ(files.size(), 4) << files.join(' ').toStdString();
    EXPECT_EQ(QDir(classFolder()).entryList({"*.pdf"}).size(), 2);
    for (const QString &journalFile : QDir(classFolder()).entryList({"*.json"})) {
        QFile file(QDir(classFolder()).filePath(journalFile));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        lab::JournalContents read;
        ASSERT_EQ(journalformat::parse(file.readAll(), read), journalformat::Problem::None);
        // The journal is not changed between the hand-ins, so both versions must equal what the
        // form holds now.
        EXPECT_EQ(read, form->labJournal().journal().contents());
    }
}

TEST_F(HandInTest, WhatStopsAHandInIsSaidAndThePupilCanTryAgain)
{
    const lab::JournalContents before = form->labJournal().journal().contents();
    handIn();
    ASSERT_NE(openMessage(), nullptr);
    EXPECT_TRUE(openMessage()->text().contains("Впишите фамилию, имя и класс")) << status().toStdString();
    closeMessages();

    name(QStringLiteral("Иванов Пётр"), QStringLiteral("9 Б"));
    // The share is not mounted: no folder.
    handIn();
    ASSERT_NE(openMessage(), nullptr) << status().toStdString();
    EXPECT_TRUE(openMessage()->text().contains("Работа не сдана: папки класса нет")) << openMessage()->text().toStdString();
    EXPECT_FALSE(status().contains("Работа сдана")) << status().toStdString();
    closeMessages();
    // Only the records are compared, because the pupil and class were typed after `before` was
    // taken.
    EXPECT_EQ(form->labJournal().journal().contents().records, before.records);

    ASSERT_TRUE(QDir().mkpath(classFolder()));
    handIn();
    EXPECT_TRUE(status().startsWith("Работа сдана: ")) << status().toStdString();
    // One journal and one report: the two refused attempts added nothing to the folder.
    EXPECT_EQ(handedIn().size(), 2);
}

TEST_F(HandInTest, AFullShareIsSaidAndKeepsNoHalfOfAHandIn)
{
    testsupport::SmallDisk disk(classFolder().toStdString(), 64 * 1024);
    REQUIRE_SMALL_DISK(disk);
    ASSERT_TRUE(disk.fill());
    name(QStringLiteral("Иванов Пётр"), QStringLiteral("9 Б"));
    handIn();
    ASSERT_NE(openMessage(), nullptr) << status().toStdString();
    EXPECT_TRUE(openMessage()->text().contains("в папке класса нет места")) << openMessage()->text().toStdString();
    closeMessages();
    // The file that fills the disk is all that may remain, so neither a finished journal nor a
    // partial one is left.
    EXPECT_EQ(handedIn(), QStringList{"filler"});

    disk.free();
    handIn();
    EXPECT_TRUE(status().startsWith("Работа сдана: ")) << status().toStdString();
    // The count is 2 only if the filler has gone and both files were written.
    EXPECT_EQ(handedIn().size(), 2);
}

// Room for the journal but not for its report: what was handed in is said,
// and the report's half-written file does not stay.
TEST_F(HandInTest, AShareFullAfterTheJournalSaysTheReportIsMissing)
{
    testsupport::SmallDisk disk(classFolder().toStdString(), 64 * 1024);
    REQUIRE_SMALL_DISK(disk);
    ASSERT_TRUE(disk.fill());
    // Shrinks the filler by 8 KiB to make that much room: one of 65536 bytes would become 57344.
    // The journal must fit in this room and the report must not, so a much larger journal would
    // make the test fail at an earlier step.
    std::filesystem::resize_file(disk.filler(), std::filesystem::file_size(disk.filler()) - 8 * 1024);
    name(QStringLiteral("Иванов Пётр"), QStringLiteral("9 Б"));
    handIn();
    ASSERT_NE(openMessage(), nullptr) << status().toStdString();
    const QString told = openMessage()->text();
    EXPECT_TRUE(told.startsWith("Журнал сдан (9 Б Иванов Пётр ")) << told.toStdString();
    EXPECT_TRUE(told.contains("но отчёт в PDF не записан: в папке класса нет места")) << told.toStdString();
    closeMessages();
    const QStringList files = handedIn();
    // The two files are the filler and the journal.
    ASSERT_EQ(files.size(), 2) << files.join(' ').toStdString();
    EXPECT_TRUE(files.filter(".pdf").isEmpty()) << files.join(' ').toStdString();
}

TEST(HandInButton, IsThereOnlyWithAClassFolder)
{
    QTemporaryDir scratch;
    for (const bool withFolder : {false, true}) {
        LabSettings settings;
        // The folder is named but never created, so the button depends on the setting and not on
        // whether the folder can be reached.
        if (withFolder)
            settings.classFolder = scratch.filePath("class");
        tonetest::FakeDevice device{{.playableBlocks = 2}};
        auto display = std::make_shared<FakeDisplayState>();
        platform::ScreenMode screenMode{std::make_unique<FakeDisplayMode>(display)};
        FakeCalculator calculator{std::make_shared<int>(0),
                                  std::make_shared<platform::CalculatorStart>(platform::CalculatorStart::Failed)};
        TForm1 form(SoundOutput{[] { return tone::DeviceCheck::Available; }, device.factory},
                    platform::PlatformServices{screenMode, calculator}, settings,
                    {scratch.filePath("reports"), scratch.filePath("data/journal.json")});
        // control() gives null for a missing button, so one comparison covers both cases.
        EXPECT_EQ(LabDriver(form).control<QPushButton>("ButtonHandIn") != nullptr, withFolder);
    }
}

class PerPupilDealTest : public WindowTest
{
protected:
    void SetUp() override
    {
        labSettings.teacher.hiddenFrequency = labSettings.teacher.hiddenPerPupil = true;
        // dealt() repeats this seed, and the two must stay equal for the expected deals to match
        // the form's.
        labSettings.teacher.classSeed = 20270104;
        WindowTest::SetUp();
    }
    // The frequency each hidden button plays now, in the buttons' order.
    std::vector<int32_t> buttonsPlay()
    {
        std::vector<int32_t> played;
        for (const lab::FrequencyRow &row : lab::kFrequencyTable) {
            // Each click changes the bench's selection, which is read straight after. The last
            // button stays selected when the loop ends.
            control<QPushButton>(std::string(row.button).c_str())->click();
            played.push_back(form->bench().selection().ton);
        }
        return played;
    }
    // Works out the expected deal from the seed, class and name alone, without asking the form.
    static std::vector<int32_t> dealt(const char *schoolClass, const char *pupil)
    {
        std::vector<int32_t> played;
        for (const lab::FrequencyRow &row : lab::hiddenFrequencyButtons(lab::pupilDeal(20270104, schoolClass, pupil)))
            played.push_back(row.ton);
        return played;
    }
};

TEST_F(PerPupilDealTest, TheBenchOpensOnceThePupilIsNamedWithTheirOwnDeal)
{
    form->Button2Click();
    auto *dialog = form->findChild<PupilNameDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(control("P3")->isVisible());
    QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());
    dialog->findChild<QLineEdit *>("Ed_dealPupil")->setText(QStringLiteral("  Иванов   Пётр "));
    // A name without a class is not enough to go on.
    EXPECT_FALSE(ok->isEnabled());
    dialog->findChild<QLineEdit *>("Ed_dealClass")->setText(QStringLiteral("9 Б"));
    ok->click();
    QApplication::processEvents();
    EXPECT_TRUE(control("P3")->isVisible());
    // Outer spaces are dropped and inner runs become one. The deal is computed from the name, so
    // the next check, which uses the tidy spelling, relies on this.
    EXPECT_EQ(form->labJournal().journal().contents().pupil, "Иванов Пётр");
    EXPECT_EQ(buttonsPlay(), dealt("9 Б", "Иванов Пётр"));

    // Another pupil at this PC gets their own deal, which the teacher's view works out too.
    form->ButtonJournalClick();
    auto *pupil = control<QLineEdit>("Ed_pupil");
    pupil->setText(QStringLiteral("Петрова Анна"));
    emit pupil->textEdited(pupil->text());
    // Two pupils could be dealt the same order. These two must differ, or the next check would
    // pass even if the buttons had kept the first pupil's deal.
    ASSERT_NE(dealt("9 Б", "Петрова Анна"), dealt("9 Б", "Иванов Пётр"));
    EXPECT_EQ(buttonsPlay(), dealt("9 Б", "Петрова Анна"));
    // With a pupil already named, the bench opens directly and no dialog has to be answered.
    form->Button2Click();
    EXPECT_TRUE(control("P3")->isVisible());
}

} // namespace

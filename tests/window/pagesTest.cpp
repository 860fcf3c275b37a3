// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the buttons under the pages: the title page first with the
// start-up read-outs, the bench and the journal built when first opened,
// each page button showing its page on every page, and "Закрыть" closing
// the window.

#include "controls/screenFit.h"
#include "windowFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

using PagesTest = WindowTest;

std::string visiblePages(TForm1 &form)
{
    std::string pages;
    for (const char *name : {"P1", "P2", "P3"})
        if (LabDriver(form).control(name)->isVisible())
            pages += name;
    return pages;
}

TEST_F(PagesTest, StartsOnTheTitlePageWithTheStartUpReadOuts)
{
    EXPECT_EQ(visiblePages(*form), "P1");
    EXPECT_EQ(control<QLabel>("Lbl_prov")->text(), "");
    EXPECT_EQ(control<QLabel>("Lbl_ton")->text(), "400 Гц");
    EXPECT_EQ(control<QLabel>("Lbl_lev")->text(), "1000");
}

// What the bench shows, control by control: its text, whether it is
// checked, and its name for a screen reader.
std::vector<std::string> benchShows(TForm1 &form)
{
    const LabDriver driver(form);
    std::vector<std::string> shown;
    for (const QWidget *control : driver.controls(driver.control("P3"))) {
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(control))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            text = button->text() + (button->isChecked() ? " (checked)" : "");
        else if (const auto *edit = qobject_cast<const QLineEdit *>(control))
            text = edit->text();
        shown.push_back((control->objectName() + ": " + text + " / " + control->accessibleName()).toStdString());
    }
    return shown;
}

TEST_F(PagesTest, TheBenchAndTheJournalAreBuiltWhenFirstOpened)
{
    // Looked for past the driver, which would build them.
    EXPECT_EQ(form->findChild<QWidget *>("P3"), nullptr);
    EXPECT_EQ(form->findChild<QWidget *>("P4"), nullptr);
    QTest::mouseClick(form->findChild<QPushButton *>("Button2"), Qt::LeftButton);
    EXPECT_EQ(visiblePages(*form), "P3");
    ASSERT_NE(form->labJournal().page(), nullptr);
    EXPECT_FALSE(form->labJournal().page()->isVisible());
}

TEST_F(PagesTest, ABenchBuiltLateShowsWhatOneBuiltAtStartShows)
{
    // Settings that letter the buttons, deal the start frequency and, in the
    // physical model, make the level read-out show the sound at the microphone.
    lab::TeacherSettings teacher;
    teacher.soundModel = lab::SoundModel::Physical;
    teacher.hiddenFrequency = true;
    teacher.classSeed = 7;
    form->buildWorkPages();
    form->setTeacherSettings(teacher);

    // The other window keeps a copy of this one's journal, and so its deal.
    form->labJournal().waitUntilSaved();
    ASSERT_TRUE(QDir().mkpath(scratch.filePath("late")));
    ASSERT_TRUE(QFile::copy(journalFolders().journalFile, scratch.filePath("late/journal.json")));
    TForm1 late(SoundOutput{[] { return tone::DeviceCheck::Available; }, device.factory},
                platform::PlatformServices{screenMode, calculator}, labSettings,
                {scratch.filePath("late/reports"), scratch.filePath("late/journal.json")});
    late.setTeacherSettings(teacher);
    late.buildWorkPages();
    EXPECT_EQ(benchShows(late), benchShows(*form));
}

TEST_F(PagesTest, EachPageButtonShowsItsPageFromEveryPage)
{
    const std::pair<const char *, const char *> buttons[] = {
        {"Button4", "P1"}, {"Button1", "P2"}, {"Button2", "P3"}};
    form->buildWorkPages();
    form->Button8Click();
    form->Button10Click();
    for (const auto &[from, fromPage] : buttons) {
        for (const auto &[to, page] : buttons) {
            QTest::mouseClick(control<QPushButton>(from), Qt::LeftButton);
            QTest::mouseClick(control<QPushButton>(to), Qt::LeftButton);
            EXPECT_EQ(visiblePages(*form), page) << fromPage << " then " << to;
        }
    }
    // The pages leave the generator alone.
    EXPECT_EQ(form->bench().selection().gen_on, 1);
    EXPECT_EQ(form->channels().frequencies().left, 400);
    EXPECT_EQ(form->channels().amplitudes().right, 2000);
}

TEST_F(PagesTest, CloseEndsTheWindow)
{
    QTest::mouseClick(control<QPushButton>("Button5"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
}

TEST(ScreenFit, AWindowThatFitsIsShownCentred)
{
    QWidget window;
    window.setFixedSize(300, 200);
    ScreenFit fit(window);
    EXPECT_EQ(fit.shownWindow(), &window);
    EXPECT_TRUE(window.isVisible());
    const QRect available = window.screen()->availableGeometry();
    // QRect::center() rounds to whole pixels, hence the tolerance of one pixel, x and y taken
    // together.
    EXPECT_LE((window.frameGeometry().center() - available.center()).manhattanLength(), 1);
}

TEST(ScreenFit, AWindowTooLargeForTheScreenScrollsWithinIt)
{
    QWidget window;
    window.setWindowTitle("lab");
    const QRect available = window.screen()->availableGeometry();
    // Too large both ways, so both scroll bars are needed.
    window.setFixedSize(available.size() + QSize(200, 100));
    {
        // The inner block ends the fit's life while the window lives on.
        ScreenFit fit(window);
        auto *frame = qobject_cast<QScrollArea *>(fit.shownWindow());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->widget(), &window);
        EXPECT_EQ(frame->windowTitle(), "lab");
        EXPECT_TRUE(frame->isVisible());
        EXPECT_TRUE(available.contains(frame->frameGeometry()));
        // Every part of the window can be scrolled into view.
        EXPECT_GE(frame->horizontalScrollBar()->maximum(), window.width() - frame->viewport()->width());
        // A window 900 high in a viewport of 780 needs a maximum of at least 120.
        EXPECT_GE(frame->verticalScrollBar()->maximum(), window.height() - frame->viewport()->height());
    }
    // A scroll area owns its widget and deletes it, which would be fatal for this one on the
    // stack, so it must have been handed back without a parent.
    EXPECT_EQ(window.parent(), nullptr);
}

} // namespace

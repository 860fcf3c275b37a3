// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the buttons under the pages: the title page first with the
// start-up read-outs, each page button showing its page on every page, and
// "Закрыть" closing the window.

#include "controls/screenFit.h"
#include "windowFixture.h"

#include <QLabel>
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

TEST_F(PagesTest, EachPageButtonShowsItsPageFromEveryPage)
{
    const std::pair<const char *, const char *> buttons[] = {
        {"Button4", "P1"}, {"Button1", "P2"}, {"Button2", "P3"}};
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
    EXPECT_LE((window.frameGeometry().center() - available.center()).manhattanLength(), 1);
}

TEST(ScreenFit, AWindowTooLargeForTheScreenScrollsWithinIt)
{
    QWidget window;
    window.setWindowTitle("lab");
    const QRect available = window.screen()->availableGeometry();
    window.setFixedSize(available.size() + QSize(200, 100));
    {
        ScreenFit fit(window);
        auto *frame = qobject_cast<QScrollArea *>(fit.shownWindow());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->widget(), &window);
        EXPECT_EQ(frame->windowTitle(), "lab");
        EXPECT_TRUE(frame->isVisible());
        EXPECT_TRUE(available.contains(frame->frameGeometry()));
        // Every part of the window can be scrolled into view.
        EXPECT_GE(frame->horizontalScrollBar()->maximum(), window.width() - frame->viewport()->width());
        EXPECT_GE(frame->verticalScrollBar()->maximum(), window.height() - frame->viewport()->height());
    }
    EXPECT_EQ(window.parent(), nullptr);
}

} // namespace

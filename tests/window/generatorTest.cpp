// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's switch and buttons, and what start-up and shut-down do to
// the display mode and the sound.

#include "controls/pictureBox.h"
#include "screenProbes.h"
#include "windowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

class GeneratorTest : public WindowTest
{
protected:
    void click(const char *button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }

    // The name is looked up as a push button first; when there is none, it must be a label, since
    // that result is used without a check.
    QString caption(const char *name) const
    {
        if (auto *button = driver().control<QPushButton>(name))
            return button->text();
        return control<QLabel>(name)->text();
    }

    // Column 30 runs through the first bar of each row, so every lit run there is one row: a level
    // of 1000 gives 2, a dark meter 0.
    int meterRows() const { return int(litRuns(control<PictureBox>("Img_ur")->picture(), 30).size()); }
    QImage trace() const { return control<PictureBox>("Img_graf")->picture(); }

    // Whether the call log holds an "open" while an earlier device is open.
    bool twoDevicesEverOpen() const
    {
        // Follows the log in order: open, close, open counts 1, 0, 1 and passes, while open, open
        // reaches 2 and is caught. Other calls add nothing.
        int open = 0;
        for (const auto &call : device.record->calls()) {
            open += call == "open" ? 1 : call == "close" ? -1 : 0;
            if (open > 1)
                return true;
        }
        return false;
    }
};

// The defaults stand until a box is answered, so a test that expects one button also proves that a
// box appeared.
struct MessageSeen {
    QString title, text;
    int buttons = 0;
};

// Answers the next modal message box with OK and notes what it showed.
void answerNextMessageBox(MessageSeen &seen)
{
    // The timer fires once events are processed, which happens in the box's own modal loop while
    // the click is still waiting. Hence the call must come before the click, and seen must live
    // until the box is answered.
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The texts are copied before OK is clicked, because that click ends the box.
        seen = {box->windowTitle(), box->text(), int(box->buttons().size())};
        box->button(QMessageBox::Ok)->click();
    });
}

TEST_F(GeneratorTest, StartUpSwitchesTheDisplayAndShutDownRestoresItAfterTheToneStopped)
{
    EXPECT_EQ(screenMode.saved_screen_w(), 1280);
    EXPECT_EQ(screenMode.saved_screen_h(), 1024);
    ASSERT_EQ(display->requested.size(), 1u);
    EXPECT_EQ(display->requested[0], (platform::ScreenSize{1024, 768}));

    click("Button8");
    // The tone must really be playing when the window goes, or a closed device at the restore
    // would prove nothing.
    ASSERT_TRUE(device.record->waitForBlocks(2, 2s));
    // Starts as true, so the check at the end also fails if no restore is ever requested.
    bool deviceOpenAtRestore = true;
    // The hook runs inside the request, before it is granted, so it catches the state of the
    // device at that very moment.
    display->onRequest = [this, &deviceOpenAtRestore](platform::ScreenSize) {
        deviceOpenAtRestore = device.record->isOpen();
    };
    form.reset();
    ASSERT_EQ(display->requested.size(), 2u);
    EXPECT_EQ(display->requested[1], (platform::ScreenSize{1280, 1024}));
    EXPECT_FALSE(deviceOpenAtRestore);
}

TEST_F(GeneratorTest, ClosingWithoutEverPlayingRestoresTheDisplay)
{
    // With no tone ever started, shutting down must restore the screen without touching the sound
    // device at all.
    form.reset();
    EXPECT_EQ(display->size, (platform::ScreenSize{1280, 1024}));
    EXPECT_TRUE(device.record->calls().empty());
}

TEST_F(GeneratorTest, SwitchingOnPlaysTheSelectionAndOffStopsIt)
{
    // The second switch-on finds the running times the first run left.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The log keeps growing over both runs, so its length before the click is the index of
        // this run's first block.
        const std::size_t before = device.record->blocks().size();
        click("Button8");
        EXPECT_EQ(form->bench().selection().gen_on, 1);
        EXPECT_EQ(caption("Button8"), "выкл");
        for (int ch : {tone::kLeft, tone::kRight}) {
            EXPECT_EQ(form->channels().frequencies()[ch], 400);
            EXPECT_EQ(form->channels().amplitudes()[ch], 1000);
        }
        ASSERT_TRUE(device.record->waitForBlocks(before + 2, 2s));
        // The run's first block starts the sine from time 0.
        const auto first = device.record->blocks().at(before);
        EXPECT_EQ(first[0], 0);
        EXPECT_EQ(first[2], 57);
        EXPECT_EQ(meterRows(), 2);
        EXPECT_FALSE(onlyScreen(trace()));

        click("Button8");
        EXPECT_EQ(form->bench().selection().gen_on, 0);
        EXPECT_EQ(caption("Button8"), "вкл");
        EXPECT_TRUE(device.record->waitForCall("close", 1s));
        EXPECT_EQ(meterRows(), 0);
        EXPECT_TRUE(onlyScreen(trace()));
        // The time survives the switch-off, which is what makes the second pass differ from the
        // first.
        EXPECT_GT(form->channels().runningTime(tone::kLeft), 0.0);
    }
}

TEST_F(GeneratorTest, TheButtonsWorkWithSpaceEnterAndReturn)
{
    form->Button2Click();
    QApplication::setActiveWindow(form.get());
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    for (Qt::Key key : keys) {
        SCOPED_TRACE(key);
        // The generator is not reset between keys: the three presses switch it on, off and on
        // again, so the check compares with the state before.
        const int was = form->bench().selection().gen_on;
        QTest::keyClick(control<QPushButton>("Button8"), key);
        EXPECT_NE(form->bench().selection().gen_on, was);
        QTest::keyClick(control<QPushButton>("Button16"), key);
        EXPECT_EQ(form->bench().selection().lev, 4000);
        QTest::keyClick(control<QPushButton>("Button13"), key);
        EXPECT_EQ(form->bench().selection().ton, 800);
        // Back to 1000 and 400 Hz, so that 4000 and 800 have to be chosen anew by the next key.
        form->Button9Click();
        form->Button12Click();
    }
}

TEST_F(GeneratorTest, AQuickOffAndOnNeverPlaysTwoThreads)
{
    for (int round = 0; round < 5; ++round) {
        click("Button8");
        click("Button8");
    }
    // The ten clicks above come in pairs and leave the generator off; this one switches it on for
    // good.
    click("Button8");
    ASSERT_TRUE(device.record->waitForBlocks(2, 2s));
    EXPECT_FALSE(twoDevicesEverOpen());
    EXPECT_LT(form->channels().runningTime(tone::kLeft), 1.0); // restarted, not run on
}

TEST_F(GeneratorTest, AMissingDeviceIsReportedAndTheNextClickSwitchesOff)
{
    deviceAvailable = false;
    // Both pictures are kept from before the click, since a failed switch-on must leave them
    // exactly as they were.
    const QImage traceBefore = trace();
    const QImage meterBefore = control<PictureBox>("Img_ur")->picture();
    MessageSeen seen;
    answerNextMessageBox(seen);
    click("Button8");

    EXPECT_EQ(seen.text, "Ошибка аудиоустройства");
    EXPECT_EQ(seen.title, "Интерференция звуковых волн");
    EXPECT_EQ(seen.buttons, 1);
    // Marked on, silent, displays untouched.
    EXPECT_EQ(form->bench().selection().gen_on, 1);
    // The caption names what the next click will do, so a generator marked on reads "выкл" even
    // when it is silent.
    EXPECT_EQ(caption("Button8"), "выкл");
    EXPECT_EQ(form->channels().amplitudes().left, 0);
    EXPECT_TRUE(device.record->calls().empty());
    EXPECT_EQ(trace(), traceBefore);
    EXPECT_EQ(control<PictureBox>("Img_ur")->picture(), meterBefore);

    // No answer is queued here: switching off must raise no second box, which would hold up the
    // test.
    click("Button8");
    EXPECT_EQ(form->bench().selection().gen_on, 0);
    EXPECT_EQ(caption("Button8"), "вкл");
}

// What one click on a fresh window must lead to. Values the button does not choose stay at the
// defaults of 400 Hz, 83 cm and 1000.
struct SelectionCase {
    const char *button;
    const char *readOut; // Lbl_ton or Lbl_lev
    QString text;
    // The wavelength is held in whole centimetres: 33000 / 800 = 41.25 is kept as 41, and 33000 /
    // 400 = 82.5 as 83.
    int ton, lambda, lev;
};

const SelectionCase kSelections[] = {
    {"Button12", "Lbl_ton", "400 Гц", 400, 83, 1000},
    {"Button11", "Lbl_ton", "600 Гц", 600, 55, 1000},
    {"Button13", "Lbl_ton", "800 Гц", 800, 41, 1000},
    {"Button14", "Lbl_ton", "1000 Гц", 1000, 33, 1000},
    {"Button9", "Lbl_lev", "1000", 400, 83, 1000},
    {"Button10", "Lbl_lev", "2000", 400, 83, 2000},
    {"Button15", "Lbl_lev", "3000", 400, 83, 3000},
    {"Button16", "Lbl_lev", "4000", 400, 83, 4000},
};

TEST_F(GeneratorTest, ButtonsWhileOffChangeTheSettingsAndTheNextSwitchOnUsesThem)
{
    for (const auto &c : kSelections) {
        SCOPED_TRACE(c.button);
        // Each case needs a new window, or the choice and the channels of the case before would
        // remain. The framework's own SetUp and TearDown still pair up around the loop.
        TearDown();
        SetUp();
        form->buildWorkPages();
        form->Graf();
        form->urov();
        click(c.button);
        EXPECT_EQ(caption(c.readOut), c.text);
        const lab::LabState &state = form->bench().selection();
        EXPECT_EQ(state.ton, c.ton);
        EXPECT_EQ(state.lambda_cm, c.lambda);
        EXPECT_EQ(state.lev, c.lev);
        // The level buttons set the channels at once, the frequency ones too.
        EXPECT_EQ(form->channels().frequencies().right, std::string_view(c.readOut) == "Lbl_ton" ? c.ton : 0);
        // A fresh window's channels hold 0, so a 0 here shows that a frequency button leaves the
        // amplitude alone, as a level button does the frequency. Even Button12 and Button9, which
        // pick what is already chosen, must write their channel value.
        EXPECT_EQ(form->channels().amplitudes().right, std::string_view(c.readOut) == "Lbl_lev" ? c.lev : 0);
        EXPECT_TRUE(onlyScreen(trace()));
        EXPECT_EQ(meterRows(), 0);

        click("Button8");
        EXPECT_EQ(form->channels().frequencies().left, c.ton);
        EXPECT_EQ(form->channels().amplitudes().left, c.lev);
        // One row per 500 units, so 3000 gives 6; the levels in the table all divide evenly.
        EXPECT_EQ(meterRows(), c.lev / 500);
        click("Button8");
    }
}

// Which buttons of the two groups are checked, frequencies then levels.
std::vector<std::string> checkedChoices(TForm1 &form)
{
    // The names come in a fixed order, so a plain comparison also finds a group with two buttons
    // checked, or none.
    std::vector<std::string> checked;
    for (const char *name : {"Button12", "Button11", "Button13", "Button14", "Button9", "Button10", "Button15", "Button16"})
        if (LabDriver(form).control<QPushButton>(name)->isChecked())
            checked.emplace_back(name);
    return checked;
}

TEST_F(GeneratorTest, OnlyTheChosenFrequencyAndLevelAreCheckedWhateverChoosesThem)
{
    using Checked = std::vector<std::string>;
    EXPECT_EQ(checkedChoices(*form), (Checked{"Button12", "Button9"}));
    EXPECT_FALSE(control<QPushButton>("Button8")->isCheckable()); // the switch is no choice

    // The steps share one window and build on each other: each row lists the state after all the
    // steps up to it, so a choice in one group must outlast clicks in the other.
    const struct {
        const char *button;
        bool byKey;
        Checked checked;
    } steps[] = {
        {"Button13", false, {"Button13", "Button9"}},
        {"Button16", false, {"Button13", "Button16"}},
        {"Button16", false, {"Button13", "Button16"}}, // a second click keeps it
        {"Button11", true, {"Button11", "Button16"}},
        {"Button11", true, {"Button11", "Button16"}},
        {"Button8", false, {"Button11", "Button16"}},  // playing changes no choice
        {"Button9", true, {"Button11", "Button9"}},
    };
    QApplication::setActiveWindow(form.get());
    for (const auto &step : steps) {
        SCOPED_TRACE(step.button);
        if (step.byKey)
            QTest::keyClick(control<QPushButton>(step.button), Qt::Key_Space);
        else
            click(step.button);
        EXPECT_EQ(checkedChoices(*form), step.checked);
    }
    // Each stays a stop of the tab chain, chosen or not.
    for (const char *name : {"Button12", "Button11", "Button13", "Button14", "Button9", "Button10", "Button15", "Button16"})
        EXPECT_TRUE(control<QPushButton>(name)->focusPolicy() & Qt::TabFocus) << name;
}

TEST_F(GeneratorTest, FrequencyWhilePlayingRedrawsOnlyTheTraceAndLevelOnlyTheMeter)
{
    click("Button8");
    const QImage trace400 = trace();
    const QImage meter = control<PictureBox>("Img_ur")->picture();

    click("Button14");
    EXPECT_EQ(form->channels().frequencies().left, 1000);
    EXPECT_NE(trace(), trace400);
    // Rows above the bottom one get random shades at each redraw, so an identical picture speaks
    // for no redraw, not just for the same level.
    EXPECT_EQ(control<PictureBox>("Img_ur")->picture(), meter); // meter left alone

    const QImage trace1000 = trace();
    click("Button16");
    EXPECT_EQ(form->channels().amplitudes().left, 4000);
    EXPECT_EQ(meterRows(), 8);
    EXPECT_EQ(trace(), trace1000);
}

TEST_F(GeneratorTest, LevelDropsTheDoublingOfAMaximum)
{
    click("Button8");
    click("Button10");
    form->reson(487); // the bench centre, a maximum
    ASSERT_EQ(form->channels().amplitudes().left, 4000);
    // Clicking the level already chosen still counts: both channels return from the doubled 4000
    // to the plain 2000, and the meter to 2000 / 500 = 4 rows.
    click("Button10");
    EXPECT_EQ(form->channels().amplitudes().left, 2000);
    EXPECT_EQ(form->channels().amplitudes().right, 2000);
    EXPECT_EQ(caption("Lbl_lev"), "2000");
    EXPECT_EQ(meterRows(), 4);
}

TEST_F(GeneratorTest, TheCalculatorButtonStartsTheCalculatorAndChangesNothingElse)
{
    click("Button2");
    for (const auto answer : {platform::CalculatorStart::Started, platform::CalculatorStart::Failed}) {
        *calculatorAnswer = answer;
        click("Button3"); // no message: a modal one would stop the test here
    }
    EXPECT_EQ(*calculatorStarts, 2);
    EXPECT_TRUE(control("P3")->isVisible());
    EXPECT_EQ(form->bench().selection().gen_on, 0);
}

TEST_F(GeneratorTest, WithNoCalculatorInstalledAMessageNamesThePackages)
{
    *calculatorAnswer = platform::CalculatorStart::NotInstalled;
    MessageSeen seen;
    // Queued before the click, which returns only after the box has been answered.
    answerNextMessageBox(seen);
    click("Button3");

    EXPECT_EQ(seen.title, "Интерференция звуковых волн");
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_TRUE(seen.text.startsWith("Калькулятор не найден.")) << seen.text.toStdString();
    for (const char *package : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "x11-apps"})
        EXPECT_TRUE(seen.text.contains(QLatin1String(package))) << package;
    // A single attempt: answering the message must not try the start again.
    EXPECT_EQ(*calculatorStarts, 1);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A freshly built lab window on the offscreen platform, its state at the
// start values, and a few helpers to look at what it shows. The sound
// device, the display mode and the calculator are fakes the tests can look at.

#include "fakePlatform.h"
#include "fakeSoundDevice.h"
#include "form/mainUnit.h"
#include "labDriver.h"
#include "platformServices.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto check = [this] {
            return deviceAvailable ? tone::DeviceCheck::Available : tone::DeviceCheck::Missing;
        };
        form = std::make_unique<TForm1>(SoundOutput{check, device.factory},
                                        platform::PlatformServices{screenMode, calculator}, labSettings,
                                        journalFolders());
        form->show();
    }

    void TearDown() override
    {
        form.reset();
    }

    // Each test keeps its journal and reports in a scratch folder of its own.
    JournalFolders journalFolders() const
    {
        return {scratch.filePath("reports"), scratch.filePath("data/journal.json")};
    }

    // The window as a pupil drives it; the one way to its controls.
    LabDriver driver() const { return LabDriver(*form); }

    template <typename T = QWidget>
    T *control(const char *name) const
    {
        T *found = driver().control<T>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // What the window shows, in window coordinates.
    QImage screenshot() const { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // A point of the bench in window coordinates.
    QPoint onWindow(const char *name, QPoint local) const { return control(name)->mapTo(form.get(), local); }

    QTemporaryDir scratch;
    // What the window is handed at start; a test may change it before SetUp.
    LabSettings labSettings;
    bool deviceAvailable = true;
    // Two blocks play at once, then the device waits as a real one would.
    tonetest::FakeDevice device{{.playableBlocks = 2}};
    std::shared_ptr<FakeDisplayState> display = std::make_shared<FakeDisplayState>();
    std::shared_ptr<int> calculatorStarts = std::make_shared<int>(0);
    // A calculator that was found but did not start: the window lets it be.
    std::shared_ptr<platform::CalculatorStart> calculatorAnswer =
        std::make_shared<platform::CalculatorStart>(platform::CalculatorStart::Failed);
    platform::ScreenMode screenMode{std::make_unique<FakeDisplayMode>(display)};
    FakeCalculator calculator{calculatorStarts, calculatorAnswer};
    std::unique_ptr<TForm1> form;
};

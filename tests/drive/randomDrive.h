// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A seeded random sequence of what a restless pupil does to the lab window:
// clicks on the page buttons, the generator's nine buttons, the check and
// reset buttons, the answer fields and empty places; drags of the
// microphone; key presses into the answer fields. A small model of the
// window (the page shown, the generator, the microphone's place, where the
// keys go) follows every event, so that each one lands where it means
// something and the test knows what the window should do afterwards.
//
// The same seed gives the same sequence, to repeat a failing run.

#include <labProgram.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace drive {

enum class Page { Title, Procedure, Bench };

struct LabModel {
    Page page = Page::Title;
    bool generatorOn = false;
    int microphoneLeft = testsupport::labControls::kMicrophoneStartLeft;
    // An answer field has the keyboard focus, so typed keys go there and
    // never to a button (a space would press it).
    bool answerFocused = false;
};

class RandomDrive {
public:
    // Events go to the X window `window`. "Калькулятор" is among the
    // buttons clicked: it starts the test's own calculator, which ends at
    // once (tests/support/sealedTest.sh), never one the machine has.
    RandomDrive(std::uint32_t seed, std::string window);

    // xdotool commands for the next event, which the model then follows.
    std::vector<std::string> nextEvent();
    const LabModel &model() const { return model_; }
    // How often "Калькулятор" was clicked.
    int calculatorClicks() const { return calculatorClicks_; }

private:
    std::vector<std::string> clickNavigation();
    std::vector<std::string> clickGenerator();
    std::vector<std::string> clickAnswerBox();
    std::vector<std::string> clickEmptyPlace();
    std::vector<std::string> dragMicrophone();
    std::vector<std::string> pressKey();

    std::vector<std::string> click(testsupport::Point at) const;
    std::vector<std::string> moveTo(testsupport::Point at) const;
    int uniform(int low, int high);
    bool onBench() const { return model_.page == Page::Bench; }

    std::mt19937 random_;
    std::string window_;
    LabModel model_;
    int calculatorClicks_ = 0;
};

} // namespace drive

// SPDX-License-Identifier: GPL-3.0-or-later
#include "randomDrive.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace drive {
namespace {

using testsupport::Point;
namespace controls = testsupport::labControls;

// The client area of the lab window.
constexpr int kClientWidth = 992;
constexpr int kClientHeight = 669;

// A pause after each event, and between the moves of a drag, so that the
// program sees the moves one by one as from a hand; xdotool sends the rest
// without delay.
const std::string kEventPause = "0.006";
const std::string kMovePause = "0.004";

// Keys pressed into the answer fields: what the filter lets through and
// what it refuses, editing keys that bypass it, and the shortcuts whose
// control characters it refuses. Tab is left out: it would carry the focus
// onto a button.
constexpr std::array kKeys{"1",     "2",      "3",         "5",          "7",      "0",
                           "period", "comma", "a",         "x",          "minus",  "space",
                           "BackSpace", "Delete", "Left",  "Right",      "Home",   "End",
                           "Return", "Escape", "ctrl+c",   "ctrl+v",     "ctrl+x", "ctrl+z",
                           "ctrl+a", "shift+Left", "Cyrillic_a", "Cyrillic_yu", "KP_5", "KP_Decimal"};

constexpr std::array kAnswerFields{controls::kLeftPathEdit, controls::kRightPathEdit, controls::kOrderEdit,
                                   controls::kWavelengthEdit};

struct Box {
    Point centre;
    int halfWidth, halfHeight;
    bool holds(Point p) const
    {
        return std::abs(p.x - centre.x) <= halfWidth && std::abs(p.y - centre.y) <= halfHeight;
    }
};

// Where a click would press a button or enter a field, with a margin of a
// few pixels; the generator's nine buttons stand in one row.
const std::vector<Box> &controlBoxes()
{
    static const std::vector<Box> boxes = [] {
        std::vector<Box> all;
        for (Point p : {controls::kTitlePageButton, controls::kProcedurePageButton, controls::kExperimentButton,
                        controls::kCalculatorButton, controls::kJournalButton, controls::kCloseButton,
                        controls::kCheckButton, controls::kResetButton, controls::kRecordButton})
            all.push_back({p, 64, 17});
        for (Point p : kAnswerFields)
            all.push_back({p, 28, 17});
        // The handbook would cover the window and take the events meant for it.
        all.push_back({controls::kHandbookButton, 16, 17});
        const Point firstFrequency = controls::kFrequencyButtons[0];
        const Point lastLevel = controls::kLevelButtons[std::size(controls::kLevelButtons) - 1];
        all.push_back({{(firstFrequency.x + lastLevel.x) / 2, firstFrequency.y},
                       (lastLevel.x - firstFrequency.x) / 2 + 16, 15});
        return all;
    }();
    return boxes;
}

template <typename Items>
auto pick(std::mt19937 &random, const Items &items)
{
    std::uniform_int_distribution<std::size_t> index(0, std::size(items) - 1);
    return items[index(random)];
}

void append(std::vector<std::string> &to, std::vector<std::string> more)
{
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace

RandomDrive::RandomDrive(std::uint32_t seed, std::string window)
    : random_(seed)
    , window_(std::move(window))
{
}

std::vector<std::string> RandomDrive::nextEvent()
{
    std::vector<std::string> commands;
    // A focused answer field is typed into for a while, as a pupil would.
    if (model_.answerFocused && uniform(0, 99) < 60) {
        commands = pressKey();
    } else {
        const int roll = uniform(0, 99);
        if (roll < 10)
            commands = clickNavigation();
        else if (roll < 45)
            commands = clickGenerator();
        else if (roll < 65)
            commands = dragMicrophone();
        else if (roll < 87)
            commands = clickAnswerBox();
        else
            commands = clickEmptyPlace();
    }
    append(commands, {"sleep", kEventPause});
    return commands;
}

std::vector<std::string> RandomDrive::clickNavigation()
{
    // The bench is chosen most, since most of the lab is there.
    const int roll = uniform(0, 6);
    Point at;
    if (roll < 4) {
        at = controls::kExperimentButton;
        model_.page = Page::Bench;
    } else if (roll == 4) {
        at = controls::kTitlePageButton;
        model_.page = Page::Title;
    } else if (roll == 5) {
        at = controls::kProcedurePageButton;
        model_.page = Page::Procedure;
    } else {
        // The test's calculator opens no window: the lab keeps the focus.
        at = controls::kCalculatorButton;
        ++calculatorClicks_;
    }
    model_.answerFocused = false; // the button takes the focus
    return click(at);
}

std::vector<std::string> RandomDrive::clickGenerator()
{
    // The switch gets a larger share than each other button, for many
    // quick switch-offs and switch-ons.
    const int roll = uniform(0, 10);
    Point at;
    if (roll < 3) {
        at = controls::kSwitchButton;
        if (onBench())
            model_.generatorOn = !model_.generatorOn;
    } else if (roll < 7) {
        at = controls::kFrequencyButtons[roll - 3];
    } else {
        at = controls::kLevelButtons[roll - 7];
    }
    if (onBench())
        model_.answerFocused = false;
    return click(at);
}

std::vector<std::string> RandomDrive::clickAnswerBox()
{
    Point at;
    if (uniform(0, 3) == 0) {
        at = uniform(0, 1) ? controls::kCheckButton : controls::kResetButton;
        if (onBench())
            model_.answerFocused = false;
    } else {
        at = pick(random_, kAnswerFields);
        at.x += uniform(-20, 20); // anywhere in the text, for the cursor's place
        model_.answerFocused = onBench();
    }
    return click(at);
}

std::vector<std::string> RandomDrive::clickEmptyPlace()
{
    // Pictures, labels, the rail, the microphone, the pages' texts and the
    // white strip: anything but a button or a field.
    const auto onAControl = [](Point p) {
        return std::any_of(controlBoxes().begin(), controlBoxes().end(), [&](const Box &b) { return b.holds(p); });
    };
    Point at;
    do {
        at = {uniform(0, kClientWidth - 1), uniform(0, kClientHeight - 1)};
    } while (onAControl(at));
    return click(at);
}

std::vector<std::string> RandomDrive::dragMicrophone()
{
    // Taken at its grip, the microphone's left edge follows the pointer and
    // stops at the ends of the rail; the pointer itself may go from one side
    // of the window to the other and up and down the bench.
    const int gripToLeftEdge = controls::microphoneGrip(0).x;
    std::vector<std::string> commands = moveTo(controls::microphoneGrip(model_.microphoneLeft));
    append(commands, {"mousedown", "1"});
    const int moves = uniform(1, 8);
    int pointerX = 0;
    for (int i = 0; i < moves; ++i) {
        pointerX = uniform(0, kClientWidth - 1);
        append(commands, {"sleep", kMovePause});
        append(commands, moveTo({pointerX, uniform(300, 480)}));
    }
    append(commands, {"mouseup", "1"});
    if (onBench())
        model_.microphoneLeft = std::clamp(pointerX - gripToLeftEdge, controls::kMicrophoneMinLeft,
                                           controls::kMicrophoneMaxLeft);
    return commands;
}

std::vector<std::string> RandomDrive::pressKey()
{
    return {"key", "--delay", "0", pick(random_, kKeys)};
}

std::vector<std::string> RandomDrive::click(Point at) const
{
    std::vector<std::string> commands = moveTo(at);
    append(commands, {"mousedown", "1", "mouseup", "1"});
    return commands;
}

std::vector<std::string> RandomDrive::moveTo(Point at) const
{
    return {"mousemove", "--window", window_, std::to_string(at.x), std::to_string(at.y)};
}

int RandomDrive::uniform(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random_);
}

} // namespace drive

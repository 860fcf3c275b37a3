// SPDX-License-Identifier: GPL-3.0-or-later
#include "labProgram.h"

#include <algorithm>
#include <thread>

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;
using TitleMatch = TestDisplay::TitleMatch;

// Drives one program through a TestDisplay: its windows are found by process id and title, and
// pointer and key input is sent to them. waitForWindow stores the main window in window_, which
// clicks and drags then address, so it has to succeed before them. The microphone's position is
// not read back from the program but worked out from the moves made, and the next grip point is
// computed from it. Waiting for windows is done by polling until a steady-clock deadline.
constexpr auto kPollInterval = 50ms;

int onTheRail(int left)
{
    return std::clamp(left, labControls::kMicrophoneMinLeft, labControls::kMicrophoneMaxLeft);
}

bool contains(const std::vector<std::string> &windows, const std::string &window)
{
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

} // namespace

LabProgram::LabProgram(TestDisplay display, std::string programPath, Environment base, std::string title)
    : display_(std::move(display))
    , programPath_(std::move(programPath))
    , base_(std::move(base))
    , title_(std::move(title))
{
}

LabProgram::~LabProgram()
{
    // The button's state belongs to the display and would outlast the program, so it is released
    // here. The members are destroyed after this body, and process_ then kills a program that
    // still runs.
    if (buttonHeld_)
        display_.releaseButton();
}

bool LabProgram::start(const Environment &environment, std::chrono::milliseconds appearWithin)
{
    return launch(environment) && waitForWindow(appearWithin);
}

bool LabProgram::launch(const Environment &environment, const std::vector<std::string> &arguments,
                        ChildProcess::Capture capture)
{
    Environment settings = display_.environment();
    // An override can replace an inherited setting but not remove it, so the platform is set to an
    // empty value. The PreferX11 tests count that as nothing forced.
    settings.push_back("QT_QPA_PLATFORM=");
    settings.insert(settings.end(), base_.begin(), base_.end());
    settings.insert(settings.end(), environment.begin(), environment.end());
    std::vector<std::string> argv{programPath_};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return process_.start(argv, settings, capture);
}

bool LabProgram::waitForWindow(std::chrono::milliseconds within)
{
    const auto deadline = Clock::now() + within;
    for (;;) {
        const std::vector<std::string> windows = display_.windowsOf(process_.pid(), title_);
        if (!windows.empty()) {
            window_ = windows.front();
            return true;
        }
        // A program that ended at start shows no window; waiting on is pointless.
        if (process_.waitForExit(0ms) || Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kPollInterval);
    }
}

bool LabProgram::click(Point at) const
{
    return display_.click(window_, at);
}

bool LabProgram::dragMicrophoneTo(int left, int steps)
{
    const Point from = labControls::microphoneGrip(microphoneLeft_);
    const Point to = labControls::microphoneGrip(left);
    if (!display_.drag(window_, from, to, steps))
        return false;
    // The pointer goes to the unclamped place, but the microphone stops at the end of the rail,
    // and the next drag has to grip it there: asked for 900, it is noted at 809.
    microphoneLeft_ = onTheRail(left);
    return true;
}

bool LabProgram::pressMicrophone()
{
    buttonHeld_ = display_.pressButton(window_, labControls::microphoneGrip(microphoneLeft_));
    return buttonHeld_;
}

bool LabProgram::moveMicrophoneTo(int left)
{
    // Taken hold of at its grip, the microphone's left edge follows the
    // pointer, clamped to the rail.
    if (!display_.movePointer(window_, labControls::microphoneGrip(left)))
        return false;
    // Without the button held only the pointer moves, so the noted position must stay as it is.
    if (buttonHeld_)
        microphoneLeft_ = onTheRail(left);
    return true;
}

bool LabProgram::releaseMicrophone()
{
    // A failed release keeps the button marked as held, so the destructor tries once more.
    buttonHeld_ = !display_.releaseButton();
    return !buttonHeld_;
}

bool LabProgram::close() const
{
    return click(labControls::kCloseButton);
}

std::optional<ProcessExit> LabProgram::waitForExit(std::chrono::milliseconds limit)
{
    return process_.waitForExit(limit);
}

std::optional<std::string> LabProgram::deviceMessage(std::chrono::milliseconds within)
{
    const auto deadline = Clock::now() + within;
    for (;;) {
        // The exact match leaves out captions that merely begin with the title, and the comparison
        // with window_ rules out the main window itself.
        for (const std::string &window : display_.windowsOf(process_.pid(), title_, TitleMatch::Exactly))
            if (window != window_)
                return window;
        if (Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
}

bool LabProgram::dismissDeviceMessage(const std::string &message, std::chrono::milliseconds within)
{
    if (!display_.pressKeys(message, {"Return"}))
        return false;
    const auto deadline = Clock::now() + within;
    // A key that was sent need not have been acted on, so success is taken from the message's
    // absence in the window list.
    while (contains(display_.windowsOf(process_.pid(), title_, TitleMatch::Exactly), message)) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

} // namespace testsupport

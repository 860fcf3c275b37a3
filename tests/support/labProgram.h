// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built lab program on the test display, driven as a pupil would: its
// buttons clicked and its microphone dragged through xdotool, at the client
// coordinates of the window's layout (a display of 96 pixels per inch, where
// Qt does not scale it).
//
//   testsupport::LabProgram lab(*display, LAB_PROGRAM);  // path from CMake
//   ASSERT_TRUE(lab.start());                  // waits for the window
//   lab.click(testsupport::labControls::kExperimentButton);
//   lab.click(testsupport::labControls::kSwitchButton);
//   lab.dragMicrophoneTo(487);
//   lab.close();                               // "Закрыть"
//   lab.waitForExit(1500ms);
//
// The program's path is the test's to give, typically a compile definition
// LAB_PROGRAM="$<TARGET_FILE:interference>" on the test executable with
// add_dependencies on interference. The program shares the test's standard
// output and error, so sanitizer reports show in the test's log.

#include "childProcess.h"
#include "testDisplay.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace testsupport {

// Centres of the lab window's controls in client coordinates.
namespace labControls {

// The navigation buttons under the pages, 120 x 25 at y = 632.
constexpr Point kTitlePageButton{5 + 60, 632 + 12};      // "Заставка"
constexpr Point kProcedurePageButton{141 + 60, 632 + 12}; // "Ход работы"
constexpr Point kExperimentButton{277 + 60, 632 + 12};   // "Эксперимент"
constexpr Point kCalculatorButton{413 + 60, 632 + 12};   // "Калькулятор"
constexpr Point kJournalButton{549 + 60, 632 + 12};      // "Журнал"
constexpr Point kCloseButton{840 + 60, 632 + 12};        // "Закрыть"
// The handbook's small button, 25 x 25, just before "Закрыть".
constexpr Point kHandbookButton{807 + 12, 632 + 12};     // "?"
// The journal page's field for the pupil's name.
constexpr Point kPupilEdit{230 + 180, 8 + 13};
// The teacher's settings, at the end of the journal page's row of buttons.
constexpr Point kSettingsButton{802 + 90, 548 + 14};      // "Настройки"

// The bench and the answer box on the bench page, by their top-left corners.
constexpr Point kBenchOrigin{8, 8};
constexpr Point kAnswersOrigin{8, 504};

// A generator button: all are 22 px high at y = 172 of the bench.
constexpr Point generatorButton(int left, int width)
{
    return {kBenchOrigin.x + left + width / 2, kBenchOrigin.y + 172 + 11};
}
constexpr Point kSwitchButton = generatorButton(521, 50); // "вкл" / "выкл"
// Frequencies 400, 600, 800 and 1000 Hz, levels 1000 to 4000.
constexpr Point kFrequencyButtons[] = {generatorButton(418, 20), generatorButton(439, 20),
                                       generatorButton(460, 20), generatorButton(481, 20)};
constexpr Point kLevelButtons[] = {generatorButton(572, 20), generatorButton(593, 20),
                                   generatorButton(614, 20), generatorButton(635, 20)};

constexpr Point answerControl(int left, int top, int width, int height)
{
    return {kAnswersOrigin.x + left + width / 2, kAnswersOrigin.y + top + height / 2};
}
constexpr Point kCheckButton = answerControl(696, 39, 120, 26); // "Проверить"
constexpr Point kResetButton = answerControl(832, 39, 120, 26); // "Сброс"
constexpr Point kRecordButton = answerControl(696, 71, 120, 26); // "Записать"
constexpr Point kLeftPathEdit = answerControl(256, 7, 49, 26);  // Ed_a
constexpr Point kRightPathEdit = answerControl(256, 39, 49, 26); // Ed_b
constexpr Point kOrderEdit = answerControl(592, 7, 49, 26);     // Ed_v
constexpr Point kWavelengthEdit = answerControl(592, 39, 49, 26); // Ed_o

// The microphone's left edge on the bench: 100 at start, kept within the rail.
constexpr int kMicrophoneStartLeft = 100;
constexpr int kMicrophoneMinLeft = 100;
constexpr int kMicrophoneMaxLeft = 809;
// Where the microphone is taken hold of: its top centre column, on the
// grille below its top edge (y = 345 of the bench).
constexpr int kMicrophoneGripX = 33;
constexpr int kMicrophoneGripY = 345 + 40;

// The client point of the grip with the microphone's left edge at left.
constexpr Point microphoneGrip(int left)
{
    return {kBenchOrigin.x + left + kMicrophoneGripX, kBenchOrigin.y + kMicrophoneGripY};
}

} // namespace labControls

class LabProgram {
public:
    // The window's caption starts with it; the program's message boxes have
    // exactly it as theirs.
    static constexpr std::string_view kTitle = "Интерференция звуковых волн";

    // The same title when the lab speaks English.
    static constexpr std::string_view kEnglishTitle = "Interference of Sound Waves";

    // base: settings for every start, over the test's own environment;
    // title: the lab's title in the language those settings choose.
    LabProgram(TestDisplay display, std::string programPath, Environment base = {},
               std::string title = std::string(kTitle));
    // Releases a mouse button still held and kills the program if it still
    // runs, so a failed test leaves the display as it found it.
    ~LabProgram();
    LabProgram(const LabProgram &) = delete;
    LabProgram &operator=(const LabProgram &) = delete;

    // Starts the program on the display, with the test's own environment
    // (PULSE_SERVER included) and these settings over it, and waits for its
    // window. Qt chooses its platform as for a user (QT_QPA_PLATFORM unset).
    bool start(const Environment &environment = {}, std::chrono::milliseconds appearWithin = 30s);
    // The same in parts, for a test that acts while the program starts:
    // start it with these arguments, and wait for its window.
    bool launch(const Environment &environment = {}, const std::vector<std::string> &arguments = {},
                ChildProcess::Capture capture = ChildProcess::Capture::Nothing);
    bool waitForWindow(std::chrono::milliseconds within = 30s);

    const TestDisplay &display() const { return display_; }
    ChildProcess &process() { return process_; }
    const std::string &window() const { return window_; }

    bool click(Point at) const;

    // The microphone's left edge as the drags so far have left it, clamped
    // to the rail as the program does.
    int microphoneLeft() const { return microphoneLeft_; }
    // Takes the microphone, moves it in `steps` moves so that its left edge
    // ends at `left`, and lets it go.
    bool dragMicrophoneTo(int left, int steps = 10);
    // The same in parts, for a test that acts while the button is held.
    bool pressMicrophone();
    bool moveMicrophoneTo(int left);
    bool releaseMicrophone();

    // Clicks "Закрыть".
    bool close() const;
    // How the program ended; empty if it still runs after the limit.
    std::optional<ProcessExit> waitForExit(std::chrono::milliseconds limit);
    bool sendSignal(int signalNumber) const { return process_.sendSignal(signalNumber); }

    // The modal message "Ошибка аудиоустройства" of this program, once it is
    // shown within the limit: a window of the program, other than the main
    // one, with exactly the application's title.
    std::optional<std::string> deviceMessage(std::chrono::milliseconds within);
    // Answers the message with Return (its OK button) and waits until it is
    // gone; false if it stayed.
    bool dismissDeviceMessage(const std::string &message, std::chrono::milliseconds within = 10s);

private:
    TestDisplay display_;
    std::string programPath_;
    Environment base_;
    std::string title_;
    ChildProcess process_;
    std::string window_;
    int microphoneLeft_ = labControls::kMicrophoneStartLeft;
    bool buttonHeld_ = false;
};

} // namespace testsupport

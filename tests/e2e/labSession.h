// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built lab on the real test servers: the Xorg dummy display
// (INTERFERENCE_TEST_DISPLAY) and a PulseAudio server whose null sink's
// monitor is recorded. The display starts each test at 1280 x 1024 (60 Hz),
// the mode the lab must come back to. Each test gives the lab a runtime
// folder ($XDG_RUNTIME_DIR) of its own, for the lock and the mode record, and
// a data folder ($XDG_DATA_HOME) for the journal.

#include "accessibilityBus.h"
#include "labProgram.h"
#include "monitorRecorder.h"
#include "privateSoundServer.h"
#include "testDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace e2e {

using namespace std::chrono_literals;
using testsupport::DisplaySize;

constexpr DisplaySize kStartSize{1280, 1024};
constexpr DisplaySize kLabSize{1024, 768};
// The test display's modes by name: the start size at 60 and at 75 Hz.
constexpr const char *kStartMode = "1280x1024";
constexpr const char *kStartModeAt75Hz = "1280x1024_75";

// "Закрыть" must end the program within this.
constexpr auto kClosesWithin = 1500ms;
// Generous limits for what only a fault reaches, with room for a slow,
// sanitized build on two cores.
constexpr auto kHeardWithin = 5s;
constexpr auto kStopsWithin = 5s;

// Whether a PulseAudio server answers at `server` ("unix:/path/native").
bool soundServerAnswers(const std::string &server);

// The recording ends in a steady tone at `freq` and peak `amp`, the same on
// both channels.
void expectTone(testsupport::MonitorRecorder &recorder, int freq, int amp);
void expectSilence(testsupport::MonitorRecorder &recorder);

// The lab's watchdog process, found among its children by its name; 0 if none.
pid_t watchdogOf(pid_t lab);
// Whether the process has ended (gone, or a zombie) within the limit.
bool endsWithin(pid_t pid, std::chrono::milliseconds limit);
// Whether it is gone, a zombie no more, within the limit.
bool goneWithin(pid_t pid, std::chrono::milliseconds limit);

class LabSession : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the lab with these settings over the test's environment, checks
    // the display switched to 1024 x 768, and opens the bench page.
    void startOnTheBench(const testsupport::Environment &environment = {});
    // Switches the generator with "вкл" / "выкл".
    void clickSwitch();
    // With the generator switched on, records the maxima of orders 0, 1 and
    // 2 at 400 Hz, then names the pupil on the journal's page.
    void recordTheMaximaAs(const std::string &pupil);

    // The program ends within `limit` with exit code 0, the display back at
    // its start size.
    void expectEndsCleanly(std::chrono::milliseconds limit);
    // Clicks "Закрыть": the program ends cleanly within kClosesWithin.
    void closeAndExpectPromptEnd();
    // The display shows the mode of that name within the limit.
    void expectModeWithin(const std::string &mode, std::chrono::milliseconds limit);

    // What every lab of the test starts with: its runtime folder, and
    // settings folders of its own (XDG_CONFIG_HOME, XDG_CONFIG_DIRS).
    testsupport::Environment labEnvironment() const;
    std::filesystem::path userSettingsFile() const { return runtimeFolder / "config/interference/interference.conf"; }
    std::filesystem::path systemSettingsFile() const { return runtimeFolder / "xdg/interference/interference.conf"; }
    void writeSettings(const std::filesystem::path &file, const std::string &text) const;

    std::optional<testsupport::TestDisplay> display;
    std::filesystem::path runtimeFolder;
    std::optional<testsupport::LabProgram> lab;
};

// The display at kStartModeAt75Hz when the test begins, so that what the
// lab leaves behind can be told from what it found.
class LabAtTheStartMode : public LabSession {
protected:
    void SetUp() override;
    // Another lab's whole run on the display: it switches, and puts back `mode`.
    void runNextLab(const std::string &mode);
};

// With the sound server of the test's environment (PULSE_SERVER), recorded
// from its null sink's monitor.
class LabWithSound : public LabSession {
protected:
    void SetUp() override;

    testsupport::MonitorRecorder recorder;
};

// The same, with a private accessibility bus through which the test reads
// the window as a screen reader does; the lab must be started with
// bus.labEnvironment().
class LabWithSoundAndReader : public LabWithSound {
protected:
    void SetUp() override;

    AccessibilityBus bus;
};

// The lab playing its tone through a sound server of the test's own, which
// the test may stop or freeze.
class LabPlayingOnItsOwnServer : public LabSession {
protected:
    void SetUp() override;

    testsupport::PrivateSoundServer server{PULSE_SERVER_SCRIPT};
};

} // namespace e2e

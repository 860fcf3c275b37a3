// SPDX-License-Identifier: GPL-3.0-or-later
#include "labSession.h"

#include "realService.h"
#include "soundAnalysis.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace e2e {

using namespace testsupport;

// An empty address means no server, so pactl is not run for it.
bool soundServerAnswers(const std::string &server)
{
    return !server.empty() && runCommand({"pactl", "--server=" + server, "info"}, {}, 5s).succeeded();
}

// Only the lab's main thread is looked at: its thread id equals the process id, and the kernel
// lists children by the thread that started them. A child that ends before its name is read fails
// the read and is passed over.
pid_t watchdogOf(pid_t lab)
{
    const std::string task = "/proc/" + std::to_string(lab) + "/task/" + std::to_string(lab);
    std::ifstream children(task + "/children");
    pid_t child = 0;
    while (children >> child) {
        std::ifstream comm("/proc/" + std::to_string(child) + "/comm");
        std::string name;
        // The kernel keeps at most 15 characters of a process name; this one has exactly 15, so it
        // can be compared whole.
        if (std::getline(comm, name) && name == "interference-wd")
            return child;
    }
    return 0;
}

namespace {

// Waits until the process's state (from /proc/PID/stat, empty when it is
// gone) satisfies `ended`.
template <typename Ended>
bool stateWithin(pid_t pid, std::chrono::milliseconds limit, Ended ended)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Opened anew each round for the state of that moment. Once the process is gone the open
        // fails and `state` stays empty. In "1234 (interference-wd) S" the third word, "S", is the
        // state; this holds for names without a space.
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string number, name, state;
        stat >> number >> name >> state;
        if (ended(state))
            return true;
        // Tested after the state, so even a limit of 0 gets one look.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
}

} // namespace

// A zombie counts as ended: it runs no more code and only waits for its parent to collect it.
bool endsWithin(pid_t pid, std::chrono::milliseconds limit)
{
    return stateWithin(pid, limit, [](const std::string &state) { return state.empty() || state == "Z"; });
}

bool goneWithin(pid_t pid, std::chrono::milliseconds limit)
{
    return stateWithin(pid, limit, [](const std::string &state) { return state.empty(); });
}

// The order matters: labEnvironment() builds its paths from runtimeFolder, so the folder must
// exist before the lab is set up. The lab is only prepared here; startOnTheBench() starts it.
void LabSession::SetUp()
{
    display = TestDisplay::fromEnvironment();
    REQUIRE_REAL_SERVICE(display && display->answers(), "The test X display (INTERFERENCE_TEST_DISPLAY)");
    ASSERT_TRUE(display->setMode(kStartMode));
    std::string folder = (std::filesystem::temp_directory_path() / "interference-e2e-run.XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's in place. runtimeFolder is set only after
    // it succeeds, so TearDown never removes a folder that was not made.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    runtimeFolder = folder;
    lab.emplace(*display, LAB_PROGRAM, labEnvironment());
}

// Runs after a skipped or failed SetUp too, so display, lab and folder may each be unset. The lab
// goes first, before the mode is set and its folder removed.
void LabSession::TearDown()
{
    lab.reset();
    if (display && display->answers())
        display->setMode(kStartMode);
    if (!runtimeFolder.empty())
        std::filesystem::remove_all(runtimeFolder);
}

Environment LabSession::labEnvironment() const
{
    // Settings files and the journal of the test's own, never the user's or
    // the machine's.
    return {"XDG_RUNTIME_DIR=" + runtimeFolder.string(), "XDG_CONFIG_HOME=" + (runtimeFolder / "config").string(),
            "XDG_CONFIG_DIRS=" + (runtimeFolder / "xdg").string(), "XDG_DATA_HOME=" + (runtimeFolder / "data").string()};
}

void LabSession::writeSettings(const std::filesystem::path &file, const std::string &text) const
{
    // labEnvironment() only names the settings folders; they are created here when first needed.
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of the statement, so the text is written out before a
    // lab can be started to read it.
    std::ofstream(file) << text;
}

namespace {

// The centre of the window as the X server has it; none if not read.
std::optional<Point> windowCentre(const TestDisplay &display, const std::string &window)
{
    // The output has lines such as "X=112" and "WIDTH=800", which give a centre at 112 + 400 =
    // 512.
    const CommandResult shown = runCommand({"xdotool", "getwindowgeometry", "--shell", window}, display.environment());
    std::map<std::string, int> values;
    std::istringstream lines(shown.output);
    for (std::string line; std::getline(lines, line);) {
        if (const auto equals = line.find('='); equals != std::string::npos)
            values[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
    }
    // Without this, a missing value would be read from the map as 0 and pass for a real place.
    if (!values.contains("X") || !values.contains("Y") || !values.contains("WIDTH") || !values.contains("HEIGHT"))
        return std::nullopt;
    return Point{values["X"] + values["WIDTH"] / 2, values["Y"] + values["HEIGHT"] / 2};
}

} // namespace

void LabSession::startOnTheBench(const Environment &environment)
{
    ASSERT_TRUE(lab->start(environment)) << "the lab's window did not appear";
    // The switch happens before the window is first shown, which is centred
    // on the screen the switch made.
    EXPECT_EQ(display->size(), kLabSize);
    const std::optional<Point> centre = windowCentre(*display, lab->window());
    ASSERT_TRUE(centre) << "the window's place could not be read";
    // Both offsets share one unit of tolerance, room for an odd size halved: (511, 384) passes,
    // (511, 383) does not.
    EXPECT_LE(std::abs(centre->x - kLabSize.width / 2) + std::abs(centre->y - kLabSize.height / 2), 1)
        << "the window is centred at (" << centre->x << ", " << centre->y << ")";
    ASSERT_TRUE(lab->click(labControls::kExperimentButton));
}

// The same button turns the tone on and off, so the caller must know which state it is in.
void LabSession::clickSwitch()
{
    ASSERT_TRUE(lab->click(labControls::kSwitchButton));
}

void LabSession::recordTheMaximaAs(const std::string &pupil)
{
    // The microphone's left edge at each maximum.
    for (const int left : {487, 536, 585}) {
        ASSERT_TRUE(lab->dragMicrophoneTo(left));
        ASSERT_TRUE(lab->click(labControls::kRecordButton));
    }
    ASSERT_TRUE(lab->click(labControls::kJournalButton));
    // The click puts the cursor in the field before the name is typed.
    ASSERT_TRUE(lab->click(labControls::kPupilEdit));
    ASSERT_TRUE(display->typeText(lab->window(), pupil));
}

void expectTone(MonitorRecorder &recorder, int freq, int amp)
{
    ASSERT_TRUE(recorder.waitUntil([=](StereoSamples s) { return endsInSteadyTone(s, freq, amp); }, kHeardWithin))
        << "no steady " << freq << " Hz at peak " << amp << " was recorded; the last 0.1 s peaks at "
        << peak(lastFrames(recorder.samples(), kSteadyFrames), kLeftChannel);
    // Taken after the wait has succeeded, so the checks below all measure one fixed stretch while
    // recording goes on.
    const std::vector<int16_t> samples = recorder.samples();
    const StereoSamples steady = lastFrames(samples, kSteadyFrames);
    EXPECT_TRUE(channelsEqual(steady)) << "left and right differ";
    // With the channels found equal, the peak of the right and the frequency of the left hold for
    // both.
    EXPECT_EQ(peak(steady, kRightChannel), amp);
    EXPECT_NEAR(toneFrequency(steady, kLeftChannel), freq, 0.5);
}

void expectSilence(MonitorRecorder &recorder)
{
    EXPECT_TRUE(recorder.waitUntil([](StereoSamples s) { return endsInSilence(s, kSteadyFrames); }, kHeardWithin))
        << "the tone did not stop";
}

void LabSession::expectEndsCleanly(std::chrono::milliseconds limit)
{
    const auto exit = lab->waitForExit(limit);
    // Stops here if there is no exit, since the next check reads it.
    ASSERT_TRUE(exit.has_value()) << "the lab still runs after " << limit.count() << " ms";
    EXPECT_TRUE(exit->exitedWith(0)) << "exit code " << exit->code << ", signal " << exit->signal;
    EXPECT_EQ(display->size(), kStartSize) << "the display was not restored";
}

void LabSession::closeAndExpectPromptEnd()
{
    using Clock = std::chrono::steady_clock;
    // Taken before the click, so the time spent delivering it counts too.
    const auto clicked = Clock::now();
    ASSERT_TRUE(lab->close());
    // Waits longer than kClosesWithin allows: a lab that needs 2000 ms fails the 1500 ms check,
    // but with its time reported and its exit still examined.
    const bool ended = lab->waitForExit(kStopsWithin).has_value();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - clicked);
    if (ended) {
        RecordProperty("close_ms", static_cast<int>(took.count()));
        EXPECT_LT(took, kClosesWithin) << "\"Закрыть\" took " << took.count() << " ms to end the lab";
    }
    // The waiting is over, so 0 ms only asks for the result; a lab that never ended is reported
    // here.
    expectEndsCleanly(0ms);
}

void LabSession::expectModeWithin(const std::string &mode, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Read once before the deadline counts, so a limit of 0 means "now". An unreadable mode equals
    // no name and is tried again.
    std::optional<std::string> shown = display->modeName();
    while (shown != mode && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
        shown = display->modeName();
    }
    EXPECT_EQ(shown.value_or("none"), mode) << "after " << limit.count() << " ms";
}

void LabAtTheStartMode::SetUp()
{
    LabSession::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function only, so it has to be
    // asked about here.
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(display->setMode(kStartModeAt75Hz));
}

void LabAtTheStartMode::runNextLab(const std::string &mode)
{
    // It gets the same folders as the fixture's lab, and so meets whatever that one left in the
    // runtime folder.
    testsupport::LabProgram next(*display, LAB_PROGRAM, labEnvironment());
    ASSERT_TRUE(next.start()) << "the next lab's window did not appear";
    EXPECT_EQ(display->size(), kLabSize);
    ASSERT_TRUE(next.close());
    const auto exit = next.waitForExit(kStopsWithin);
    ASSERT_TRUE(exit && exit->exitedWith(0));
    expectModeWithin(mode, 0ms);
}

void LabWithSound::SetUp()
{
    LabSession::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    REQUIRE_REAL_SERVICE(soundServerAnswers(serviceVariable("PULSE_SERVER")),
                         "The PulseAudio test server (PULSE_SERVER)");
    // Recording starts before any lab does, so the first tone cannot be missed.
    ASSERT_TRUE(recorder.start()) << "parec recorded nothing";
}

void LabWithSoundAndReader::SetUp()
{
    LabWithSound::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    // Must come before the lab's start, which needs the bus's environment.
    REQUIRE_REAL_SERVICE(bus.start(), "A private session bus (scripts/accessibility-bus.sh)");
}

void LabPlayingOnItsOwnServer::SetUp()
{
    LabSession::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    REQUIRE_REAL_SERVICE(server.start(), "A private PulseAudio server (scripts/pulse-server.sh)");
    startOnTheBench(server.environment());
    // startOnTheBench() can fail fatally and still return here.
    if (HasFatalFailure())
        return;
    // Local to SetUp: it proves the tone is heard before the test body begins, and is gone by
    // then.
    MonitorRecorder recorder("@DEFAULT_MONITOR@", server.server());
    ASSERT_TRUE(recorder.start()) << "parec recorded nothing";
    clickSwitch();
    expectTone(recorder, 400, 1000);
}

} // namespace e2e

// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's settings in the built lab on the real display, sound server
// and accessibility bus: the frequency hidden behind letters, the class's
// locked file that hides «Настройки», the graded check's verdict as a screen
// reader reads it, and a bad setting reported.

#include "accessibilityBus.h"
#include "labSession.h"
#include "realService.h"
#include "soundAnalysis.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <thread>

#include <sys/stat.h>

namespace e2e {
namespace {

using namespace testsupport;

// Time for a click's tone to reach the recording's end, well over the
// tenth of a second it takes.
constexpr auto kToneSettles = 600ms;

bool has(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

class TeacherSettingsOnX : public LabWithSoundAndReader {
protected:
    // Starts the lab where a screen reader can see it, with its output and errors captured.
    void launch(const std::vector<std::string> &arguments = {})
    {
        ASSERT_TRUE(lab->launch({bus.setting(), "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"}, arguments,
                                ChildProcess::Capture::OutputAndErrors));
        ASSERT_TRUE(lab->waitForWindow()) << "the lab's window did not appear";
    }
    // The lab's window titled «Настройки», once it shows within the limit.
    std::optional<std::string> settingsDialog(std::chrono::milliseconds within)
    {
        const auto deadline = std::chrono::steady_clock::now() + within;
        do {
            const auto windows =
                lab->display().windowsOf(lab->process().pid(), "Настройки", TestDisplay::TitleMatch::Exactly);
            if (!windows.empty())
                return windows.front();
            std::this_thread::sleep_for(50ms);
        } while (std::chrono::steady_clock::now() < deadline);
        return std::nullopt;
    }

    // Whether the window shows a name that starts with prefix within the
    // limit, as a screen reader reads the window.
    bool showsNameWithin(const std::string &prefix, std::chrono::milliseconds within)
    {
        const auto deadline = std::chrono::steady_clock::now() + within;
        do {
            if (const auto names = bus.shownNames())
                for (const std::string &name : *names)
                    if (name.starts_with(prefix))
                        return true;
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }
};

// The frequency behind the one tone that the recording ends in.
std::optional<int> heardFrequency(MonitorRecorder &recorder)
{
    std::optional<int> heard;
    recorder.waitUntil(
        [&](StereoSamples s) {
            for (const int freq : {400, 600, 800, 1000})
                if (endsInSteadyTone(s, freq, 1000))
                    heard = freq;
            return heard.has_value();
        },
        kHeardWithin);
    return heard;
}

// The journal keeps the deal: at the next start, the button chosen at start
// and every letter play what they played before.
TEST_F(TeacherSettingsOnX, AHiddenFrequencyShowsLettersAndPlaysAllFourTones)
{
    writeSettings(userSettingsFile(), "[teacher]\nhiddenFrequency=true\n");
    // The tone at switch-on, the start button's, then each letter's.
    const auto tonesHeard = [this] {
        std::vector<int> heard;
        launch();
        EXPECT_TRUE(lab->click(labControls::kExperimentButton));
        clickSwitch();
        std::this_thread::sleep_for(kToneSettles);
        heard.push_back(heardFrequency(recorder).value_or(0));
        for (const Point button : labControls::kFrequencyButtons) {
            EXPECT_TRUE(lab->click(button));
            std::this_thread::sleep_for(kToneSettles);
            heard.push_back(heardFrequency(recorder).value_or(0));
        }
        return heard;
    };
    const std::vector<int> heard = tonesHeard();
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(std::set<int>(heard.begin() + 1, heard.end()), (std::set<int>{400, 600, 800, 1000}))
        << "a letter's click brought no steady tone of the four, or a tone twice";
    EXPECT_NE(std::find(heard.begin() + 1, heard.end(), heard[0]), heard.end()) << "no tone at switch-on";

    const auto names = bus.shownNames();
    ASSERT_TRUE(names) << "the lab's window was not found on the accessibility bus";
    EXPECT_TRUE(has(*names, "Частота генератора: ? Гц"));
    for (const char *letter : {"А", "Б", "В", "Г"})
        EXPECT_TRUE(has(*names, std::string("Частота ") + letter)) << letter;
    // The levels' names hold 1000 too; what tells of the frequency never does.
    for (const std::string &name : *names) {
        if (name.find("Частот") == std::string::npos && name.find("Гц") == std::string::npos)
            continue;
        for (const char *shown : {"400", "600", "800", "1000"})
            EXPECT_EQ(name.find(shown), std::string::npos) << name;
    }
    closeAndExpectPromptEnd();

    lab.emplace(*display, LAB_PROGRAM, labEnvironment());
    EXPECT_EQ(tonesHeard(), heard);
    closeAndExpectPromptEnd();
}

TEST_F(TeacherSettingsOnX, TheJournalPagesButtonOpensTheSettingsDialog)
{
    launch();
    ASSERT_TRUE(lab->click(labControls::kJournalButton));
    const auto names = bus.shownNames();
    ASSERT_TRUE(names);
    EXPECT_TRUE(has(*names, "Настройки"));
    ASSERT_TRUE(lab->click(labControls::kSettingsButton));
    const std::optional<std::string> dialog = settingsDialog(kHeardWithin);
    ASSERT_TRUE(dialog) << "«Настройки» did not open";
    ASSERT_TRUE(display->pressKeys(*dialog, {"Escape"}));
    closeAndExpectPromptEnd();
}

TEST_F(TeacherSettingsOnX, TheClassFileLockedHidesTheSettingsDialog)
{
    writeSettings(systemSettingsFile(), "[teacher]\nlocked=true\nhiddenFrequency=true\n");
    writeSettings(userSettingsFile(), "[teacher]\nhiddenFrequency=false\n");
    launch();
    ASSERT_TRUE(lab->click(labControls::kJournalButton));
    const auto names = bus.shownNames();
    ASSERT_TRUE(names);
    EXPECT_FALSE(has(*names, "Настройки"));
    // Where the button stands when unlocked, a click opens nothing.
    ASSERT_TRUE(lab->click(labControls::kSettingsButton));
    EXPECT_FALSE(settingsDialog(1s));
    // The class's values hold over the user's.
    ASSERT_TRUE(lab->click(labControls::kExperimentButton));
    const auto bench = bus.shownNames();
    ASSERT_TRUE(bench);
    EXPECT_TRUE(has(*bench, "Частота генератора: ? Гц"));
    closeAndExpectPromptEnd();
}

// A class file that is there but cannot be read (here a pipe, which once
// held the start for good) locks the settings at their defaults, and the
// journal page says so.
TEST_F(TeacherSettingsOnX, AClassFileThatCannotBeReadLocksAndIsSaidOnTheJournalPage)
{
    std::filesystem::create_directories(systemSettingsFile().parent_path());
    ASSERT_EQ(::mkfifo(systemSettingsFile().c_str(), 0644), 0);
    writeSettings(userSettingsFile(), "[teacher]\nhiddenFrequency=true\n");
    launch();
    ASSERT_TRUE(lab->click(labControls::kJournalButton));
    const auto names = bus.shownNames();
    ASSERT_TRUE(names);
    EXPECT_FALSE(has(*names, "Настройки"));
    EXPECT_TRUE(has(*names, "Настройки класса не прочитаны, действуют обычные"));
    // The user's file is not taken either.
    ASSERT_TRUE(lab->click(labControls::kExperimentButton));
    const auto bench = bus.shownNames();
    ASSERT_TRUE(bench);
    EXPECT_TRUE(has(*bench, "Частота генератора: 400 Гц"));
    closeAndExpectPromptEnd();
    const std::string said = lab->process().readAll(1s);
    EXPECT_NE(said.find(systemSettingsFile().string() + ": файл не читается (не обычный файл); настройки класса закреплены"),
              std::string::npos)
        << said;
}

// 400 Hz, 82,5 cm expected, ±10 %.
TEST_F(TeacherSettingsOnX, AGradedChecksVerdictReachesTheScreenReader)
{
    launch({"--grade-answer"});
    ASSERT_TRUE(lab->click(labControls::kExperimentButton));
    const struct {
        std::vector<std::string> keys;
        const char *heard;
    } tries[] = {
        {{"5", "0"}, "Результат проверки: Неверно"},
        {{"8", "3"}, "Результат проверки: Верно (82"},
    };
    for (const auto &t : tries) {
        SCOPED_TRACE(t.heard);
        ASSERT_TRUE(lab->click(labControls::kWavelengthEdit));
        std::vector<std::string> keys{"End", "shift+Home", "BackSpace"};
        keys.insert(keys.end(), t.keys.begin(), t.keys.end());
        ASSERT_TRUE(display->pressKeys(lab->window(), keys));
        ASSERT_TRUE(lab->click(labControls::kCheckButton));
        EXPECT_TRUE(showsNameWithin(t.heard, kHeardWithin));
    }
    closeAndExpectPromptEnd();
}

TEST_F(TeacherSettingsOnX, ABadSettingInAFileIsReportedAndTheLabRunsWithoutIt)
{
    writeSettings(userSettingsFile(), "[teacher]\nphase=sideways\nhiddenFrequency=true\n");
    launch();
    const std::optional<std::string> line = lab->process().readLine(kHeardWithin);
    ASSERT_TRUE(line) << "nothing was reported";
    EXPECT_NE(line->find(userSettingsFile().string()), std::string::npos) << *line;
    EXPECT_NE(line->find("phase=sideways"), std::string::npos) << *line;
    // The good line of the same file is taken.
    ASSERT_TRUE(lab->click(labControls::kExperimentButton));
    const auto names = bus.shownNames();
    ASSERT_TRUE(names);
    EXPECT_TRUE(has(*names, "Частота генератора: ? Гц"));
    closeAndExpectPromptEnd();
}

} // namespace
} // namespace e2e

// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson with a class folder, on real displays: a pupil records three
// maxima, names themselves and presses «Сдать работу» on the test display;
// the teacher's view, started with --class on a private Xorg of its own,
// shows the pupil's row with the right λ and v to a screen reader.

#include "accessibilityBus.h"
#include "labSession.h"
#include "privateDisplay.h"
#include "realService.h"

#include <algorithm>
#include <csignal>
#include <thread>

namespace e2e {
namespace {

using namespace testsupport;
namespace fs = std::filesystem;

// The journal page's controls in window coordinates.
constexpr Point kClassEdit{680 + 45, 8 + 13};
constexpr Point kHandInButton{782 + 100, 348 + 14}; // "Сдать работу"


// The files handed in to the folder within 10 s, by extension.
int filesWithin(const fs::path &folder, const std::string &extension, int wanted)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    int found = 0;
    do {
        std::error_code ignored;
        found = 0;
        for (const auto &entry : fs::directory_iterator(folder, ignored))
            found += entry.path().extension() == extension;
        if (found == wanted)
            break;
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return found;
}

class ClassLesson : public LabWithSoundAndReader {};

TEST_F(ClassLesson, APupilHandsInAndTheTeachersViewShowsTheirRow)
{
    const fs::path folder = runtimeFolder / "class";
    fs::create_directories(folder);
    writeSettings(systemSettingsFile(), "[class]\nfolder=" + folder.string() + "\n");
    startOnTheBench(bus.labEnvironment());
    clickSwitch();
    ASSERT_NO_FATAL_FAILURE(recordTheMaximaAs("Иванова Мария"));
    ASSERT_TRUE(lab->click(kClassEdit));
    ASSERT_TRUE(display->typeText(lab->window(), "9 Б"));
    ASSERT_TRUE(lab->click(kHandInButton));
    EXPECT_EQ(filesWithin(folder, ".json", 1), 1);
    EXPECT_EQ(filesWithin(folder, ".pdf", 1), 1);
    closeAndExpectPromptEnd();

    PrivateDisplay teachers;
    REQUIRE_REAL_SERVICE(teachers.start(), "A private Xorg display (scripts/xorg-server.sh)");
    LabProgram view(teachers.display(), LAB_PROGRAM, labEnvironment(), "Класс: ");
    ASSERT_TRUE(view.launch(bus.labEnvironment(), {"--class", folder.string()}));
    ASSERT_TRUE(view.waitForWindow()) << "the teacher's view did not appear";
    // The table is filled once the folder is read, off the window's thread.
    std::vector<std::string> shown;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    const auto shows = [&](const std::string &text) {
        return std::any_of(shown.begin(), shown.end(), [&](const std::string &line) {
            return line.find(text) != std::string::npos;
        });
    };
    do {
        shown = bus.shownObjects("interference").value_or(std::vector<std::string>{});
    } while (!shows("Иванова Мария") && std::chrono::steady_clock::now() < deadline);
    std::string all;
    for (const std::string &line : shown)
        all += line + '\n';
    for (const char *wanted : {"Работы класса", "Иванова Мария", "9 Б", "83,5 ± 0,5", "334,0", "в порядке",
                               "Открыть отчёт", "Работ: 1; не прочитано файлов: 0."})
        EXPECT_TRUE(shows(wanted)) << wanted << " is not read out:\n" << all;
    // The view only reads: a stop leaves nothing to keep.
    ASSERT_TRUE(view.sendSignal(SIGTERM));
    EXPECT_TRUE(view.waitForExit(10s));
}

} // namespace
} // namespace e2e

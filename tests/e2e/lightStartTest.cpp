// SPDX-License-Identifier: GPL-3.0-or-later
// The lab starts without its sound and printing libraries: libpulse (and
// libsndfile with its codecs) comes with the first sound, libasound only
// when no sound server answers, Qt's print support (and CUPS) with the
// first print dialog. What the process has
// mapped, read from /proc, says what it loaded.

#include <labProgram.h>
#include <monitorRecorder.h>
#include <realService.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace testsupport;

// The journal page's "Печать", in client coordinates.
constexpr Point kPrintButton{210 + 65, 548 + 14};

// The file names of the shared libraries the process has mapped.
std::set<std::string> mappedLibraries(pid_t pid)
{
    std::set<std::string> names;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.rfind('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            names.insert(line.substr(slash + 1));
    }
    return names;
}

bool maps(pid_t pid, const std::string &library)
{
    for (const std::string &name : mappedLibraries(pid)) {
        if (name.starts_with(library))
            return true;
    }
    return false;
}

bool mapsWithin(pid_t pid, const std::string &library, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!maps(pid, library)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

TEST(LightStart, SoundAndPrintingLibrariesComeWithTheirFirstUse)
{
    const std::optional<TestDisplay> display = TestDisplay::fromEnvironment();
    REQUIRE_REAL_SERVICE(display && display->answers(), "The Xorg test display (INTERFERENCE_TEST_DISPLAY)");
    REQUIRE_REAL_SERVICE(!serviceVariable("PULSE_SERVER").empty(), "The PulseAudio test server (PULSE_SERVER)");

    LabProgram lab(*display, LAB_PROGRAM);
    ASSERT_TRUE(lab.start()) << "the lab's window did not appear";
    const pid_t pid = lab.process().pid();
    for (const char *library : {"libpulse", "libsndfile", "libasound", "libQt6PrintSupport", "libcups"})
        EXPECT_FALSE(maps(pid, library)) << library << " is loaded at start";

    ASSERT_TRUE(lab.click(labControls::kExperimentButton));
    ASSERT_TRUE(lab.click(labControls::kSwitchButton));
    EXPECT_TRUE(mapsWithin(pid, "libpulse", 5s)) << "switching on did not load libpulse";
    // Once the lab's stream plays on the server, the ALSA fallback was not needed.
    const std::string server = serviceVariable("PULSE_SERVER");
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    std::vector<std::string> streams;
    while ((streams = sinkInputs(server)).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    ASSERT_FALSE(streams.empty() || streams.front() == "?") << "the lab's tone did not reach the server";
    EXPECT_FALSE(maps(pid, "libasound")) << "the sound server answered, yet libasound was loaded";
    ASSERT_TRUE(lab.click(labControls::kSwitchButton));
    EXPECT_FALSE(maps(pid, "libQt6PrintSupport")) << "sound brought print support";

    ASSERT_TRUE(lab.click(labControls::kJournalButton));
    ASSERT_TRUE(lab.click(kPrintButton));
    const std::optional<std::string> dialog = display->findWindow("Печать отчёта");
    ASSERT_TRUE(dialog) << "\"Печать\" showed no print dialog";
    EXPECT_TRUE(maps(pid, "libQt6PrintSupport"));
    ASSERT_TRUE(display->pressKeys(*dialog, {"Escape"}));
    ASSERT_TRUE(lab.close());
    const std::optional<ProcessExit> exit = lab.waitForExit(5s);
    ASSERT_TRUE(exit) << "\"Закрыть\" did not end the program";
    EXPECT_TRUE(exit->exitedWith(0));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The lab on a Wayland desktop with no X display: the Weston test compositor
// (scripts/weston-server.sh, INTERFERENCE_TEST_WAYLAND_DISPLAY) and the
// PulseAudio test server. The compositor has no input devices, so the test
// presses the lab's buttons through its accessibility interface, as a
// screen reader would, over a private session bus.

#include "accessibilityBus.h"
#include "labSession.h"
#include "realService.h"

#include <filesystem>
#include <fstream>

namespace e2e {
namespace {

using namespace testsupport;
namespace fs = std::filesystem;

// The Qt platform plugins a process has loaded, by their library names.
bool loaded(pid_t pid, const std::string &library)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find(library) != std::string::npos)
            return true;
    }
    return false;
}

class LabOnWayland : public testing::Test {
protected:
    void SetUp() override
    {
        socket_ = serviceVariable("INTERFERENCE_TEST_WAYLAND_DISPLAY");
        REQUIRE_REAL_SERVICE(!socket_.empty() && fs::exists(socket_),
                             "The Weston test compositor (INTERFERENCE_TEST_WAYLAND_DISPLAY)");
        REQUIRE_REAL_SERVICE(soundServerAnswers(serviceVariable("PULSE_SERVER")),
                             "The PulseAudio test server (PULSE_SERVER)");
        REQUIRE_REAL_SERVICE(bus_.start(), "A private session bus (scripts/accessibility-bus.sh)");
        ASSERT_TRUE(recorder_.start()) << "parec recorded nothing";
    }

    std::string socket_;
    AccessibilityBus bus_;
    MonitorRecorder recorder_;
};

TEST_F(LabOnWayland, StartsNativelyPlaysAndCloses)
{
    // Wayland only: no X display to fall back on, Qt's platform not chosen.
    Environment onWayland{"WAYLAND_DISPLAY=" + socket_, "QT_QPA_PLATFORM="};
    for (const std::string &setting : bus_.labEnvironment())
        onWayland.push_back(setting);
#if defined(__SANITIZE_ADDRESS__)
    // Qt's Wayland plugin loads Mesa's software renderer, which leaks a
    // little and is unloaded before LeakSanitizer looks, so the report names
    // no module a suppression could match. The same program is leak-checked
    // on X11 by the other end-to-end tests.
    onWayland.push_back("ASAN_OPTIONS=detect_leaks=0");
#endif
    ChildProcess lab;
    ASSERT_TRUE(lab.start({"env", "-u", "DISPLAY", LAB_PROGRAM}, onWayland));
    ASSERT_TRUE(bus_.press({"Эксперимент", "Генератор: выключен"})) << "the lab's window did not show on Weston";
    EXPECT_TRUE(loaded(lab.pid(), "libqwayland"));
    EXPECT_FALSE(loaded(lab.pid(), "libqxcb"));
    expectTone(recorder_, 400, 1000);

    ASSERT_TRUE(bus_.press({"Закрыть"}));
    const auto pressed = std::chrono::steady_clock::now();
    const auto exit = lab.waitForExit(kStopsWithin);
    ASSERT_TRUE(exit.has_value()) << "the lab still runs after \"Закрыть\"";
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - pressed);
    RecordProperty("close_ms", static_cast<int>(took.count()));
    EXPECT_LT(took, kClosesWithin) << "\"Закрыть\" took " << took.count() << " ms to end the lab";
    EXPECT_TRUE(exit->exitedWith(0)) << "exit code " << exit->code << ", signal " << exit->signal;
    expectSilence(recorder_);
}

} // namespace
} // namespace e2e

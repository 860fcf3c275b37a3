// SPDX-License-Identifier: GPL-3.0-or-later
// The X server goes away under the lab while its tone plays. The lab ends
// once, with status 1, having stopped its tone and without another request
// to the dead server (which would end it a second time from Xlib's I/O error
// handler, and print its complaint).

#include "labSession.h"
#include "privateDisplay.h"
#include "realService.h"
#include "soundAnalysis.h"

#include <csignal>
#include <filesystem>

namespace e2e {
namespace {

using namespace testsupport;

std::size_t occurrences(const std::string &text, const std::string &part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(LostDisplay, TheLabEndsOnceWithStatusOne)
{
    PrivateDisplay x;
    REQUIRE_REAL_SERVICE(x.start(), "A private Xorg display (scripts/xorg-server.sh)");
    PrivateSoundServer sound{PULSE_SERVER_SCRIPT};
    REQUIRE_REAL_SERVICE(sound.start(), "A private PulseAudio server (scripts/pulse-server.sh)");
    std::string runtime = (std::filesystem::temp_directory_path() / "interference-e2e-run.XXXXXX").string();
    ASSERT_NE(::mkdtemp(runtime.data()), nullptr);

    LabProgram lab(x.display(), LAB_PROGRAM, {"XDG_RUNTIME_DIR=" + runtime});
    ASSERT_TRUE(lab.launch(sound.environment(), {}, ChildProcess::Capture::OutputAndErrors));
    ASSERT_TRUE(lab.waitForWindow()) << "the lab's window did not appear";
    ASSERT_TRUE(lab.click(labControls::kExperimentButton));
    MonitorRecorder recorder("@DEFAULT_MONITOR@", sound.server());
    ASSERT_TRUE(recorder.start()) << "parec recorded nothing";
    ASSERT_TRUE(lab.click(labControls::kSwitchButton));
    ASSERT_TRUE(recorder.waitUntil([](StereoSamples s) { return endsInSteadyTone(s, 400, 1000); }, kHeardWithin))
        << "the tone did not start";

    ASSERT_TRUE(x.kill()) << "the private X server did not end";
    const auto exit = lab.waitForExit(kStopsWithin);
    ASSERT_TRUE(exit) << "the lab still runs without its X server";
    EXPECT_TRUE(exit->exitedWith(1)) << "exit code " << exit->code << ", signal " << exit->signal;
    const std::string output = lab.process().readAll(1s);
    EXPECT_EQ(occurrences(output, "X11 connection broke"), 1u) << output;
    EXPECT_EQ(occurrences(output, "XIO:"), 0u) << output;
    EXPECT_TRUE(recorder.waitUntil([](StereoSamples s) { return endsInSilence(s, kSteadyFrames); }, kHeardWithin))
        << "the tone did not stop";
    std::filesystem::remove_all(runtime);
}

// Lab A is frozen while its X server dies and a new one starts under the
// same display name, with lab B on it. Thawed, A finds its server gone and
// ends; its watchdog must not put A's mode back on B's server.
TEST(LostDisplay, TheWatchdogOfADeadServerLeavesTheNewServerAlone)
{
    PrivateDisplay x;
    REQUIRE_REAL_SERVICE(x.start(), "A private Xorg display (scripts/xorg-server.sh)");
    ASSERT_EQ(x.display().size(), kStartSize);
    std::string scratch = (std::filesystem::temp_directory_path() / "interference-e2e-run.XXXXXX").string();
    ASSERT_NE(::mkdtemp(scratch.data()), nullptr);
    // Each lab with folders of its own.
    const auto folders = [&](const std::string &lab) {
        const std::string top = scratch + "/" + lab;
        std::filesystem::create_directories(top + "/run");
        std::filesystem::permissions(top + "/run", std::filesystem::perms::owner_all);
        return Environment{"XDG_RUNTIME_DIR=" + top + "/run", "HOME=" + top + "/home",
                           "XDG_CONFIG_HOME=" + top + "/config", "XDG_CONFIG_DIRS=" + top + "/xdg",
                           "XDG_DATA_HOME=" + top + "/data"};
    };

    LabProgram a(x.display(), LAB_PROGRAM, folders("a"));
    ASSERT_TRUE(a.start()) << "lab A's window did not appear";
    ASSERT_EQ(x.display().size(), kLabSize);
    const pid_t watchdog = watchdogOf(a.process().pid());
    ASSERT_NE(watchdog, 0) << "no watchdog runs beside lab A";
    ASSERT_TRUE(a.sendSignal(SIGSTOP));

    ASSERT_TRUE(x.crashAndStartAgain()) << "the private X server did not end, or no new one started under its name";
    ASSERT_EQ(x.display().size(), kStartSize);
    LabProgram b(x.display(), LAB_PROGRAM, folders("b"));
    ASSERT_TRUE(b.start()) << "lab B's window did not appear";
    ASSERT_EQ(x.display().size(), kLabSize);

    ASSERT_TRUE(a.sendSignal(SIGCONT));
    ASSERT_TRUE(a.waitForExit(kStopsWithin)) << "lab A still runs without its X server";
    // The watchdog's work is done once it has ended.
    ASSERT_TRUE(endsWithin(watchdog, kStopsWithin)) << "lab A's watchdog still runs";
    EXPECT_EQ(x.display().size(), kLabSize) << "lab A's watchdog changed the mode under lab B";

    ASSERT_TRUE(b.close());
    ASSERT_TRUE(b.waitForExit(kStopsWithin));
    EXPECT_EQ(x.display().size(), kStartSize) << "lab B did not put its server's mode back";
    std::filesystem::remove_all(scratch);
}

} // namespace
} // namespace e2e

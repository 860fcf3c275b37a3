// SPDX-License-Identifier: GPL-3.0-or-later
// With no sound server and no sound card the switch-on check must report the
// missing device, and an audio thread must end by itself. The probe runs in
// an environment of its own: PULSE_SERVER names a socket that does not
// exist, and the runtime and home folders hold no server's socket, so
// neither PulseAudio nor PipeWire is found (nor started on demand).

#include <childProcess.h>
#include <realService.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(NoSoundDevice, TheCheckFailsAndTheThreadEndsByItself)
{
    if (testsupport::machineHasSoundCard())
        GTEST_SKIP() << "this machine has a sound card, so the default device exists";

    const fs::path empty = fs::temp_directory_path() / ("interference-no-sound-" + std::to_string(getpid()));
    fs::create_directories(empty);
    std::ofstream(empty / "client.conf") << "autospawn = no\n";
    const std::string dir = empty.string();
    const testsupport::CommandResult probe = testsupport::runCommand(
        {NO_SOUND_DEVICE_PROBE},
        {"PULSE_SERVER=unix:" + dir + "/no-server", "HOME=" + dir, "XDG_RUNTIME_DIR=" + dir,
         "PULSE_RUNTIME_PATH=" + dir, "PULSE_CLIENTCONFIG=" + dir + "/client.conf", "DISPLAY="});
    fs::remove_all(empty);

    EXPECT_NE(probe.output.find("device check: unavailable"), std::string::npos) << probe.output;
    EXPECT_NE(probe.output.find("thread: ended by itself"), std::string::npos) << probe.output;
    EXPECT_TRUE(probe.succeeded()) << probe.output;
}

} // namespace

// With no sound server and no sound card the switch-on check must report the
// missing device, and an audio thread must end by itself. The probe runs in
// an environment of its own: no PULSE_SERVER, and runtime and home folders
// that hold no server's socket, so neither PulseAudio nor PipeWire is found.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

bool machineHasSoundCard()
{
    std::ifstream cards("/proc/asound/cards");
    std::string line;
    return cards && std::getline(cards, line) && line.find("no soundcards") == std::string::npos;
}

TEST(NoSoundDevice, TheCheckFailsAndTheThreadEndsByItself)
{
    if (machineHasSoundCard())
        GTEST_SKIP() << "this machine has a sound card, so the default device exists";

    const fs::path empty = fs::temp_directory_path() / ("interference-no-sound-" + std::to_string(getpid()));
    fs::create_directories(empty);
    std::ofstream(empty / "client.conf") << "autospawn = no\n";
    const std::string dir = empty.string();
    const std::string command = "env -i PATH=/usr/bin:/bin HOME=" + dir + " XDG_RUNTIME_DIR=" + dir
        + " PULSE_RUNTIME_PATH=" + dir + " PULSE_CLIENTCONFIG=" + dir + "/client.conf " + NO_SOUND_DEVICE_PROBE
        + " 2>&1";

    std::string output;
    FILE *probe = popen(command.c_str(), "r");
    ASSERT_NE(probe, nullptr);
    char line[256];
    while (std::fgets(line, sizeof line, probe))
        output += line;
    const int status = pclose(probe);
    fs::remove_all(empty);

    EXPECT_NE(output.find("device check: unavailable"), std::string::npos) << output;
    EXPECT_NE(output.find("thread: ended by itself"), std::string::npos) << output;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
}

} // namespace

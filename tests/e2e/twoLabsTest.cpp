// SPDX-License-Identifier: GPL-3.0-or-later
// Two labs of one user at once, each on an X server of its own (the lock
// against a second lab is per display, the journal per user): the first
// keeps the journal, the second shows it, says it only reads it, and never
// writes it, so neither lab's records replace the other's.

#include "labSession.h"
#include "privateDisplay.h"
#include "realService.h"

#include <csignal>
#include <fstream>
#include <thread>

namespace e2e {
namespace {

using namespace testsupport;
namespace fs = std::filesystem;

// The records in the journal file: each has its time, nothing else in it
// does while no answer is checked. -1 without a file.
int recordsIn(const fs::path &journal)
{
    std::ifstream in(journal, std::ios::binary);
    if (!in)
        return -1;
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    int count = 0;
    for (std::size_t at = text.find("\"time\""); at != std::string::npos; at = text.find("\"time\"", at + 1))
        ++count;
    return count;
}

bool recordsWithin(const fs::path &journal, int wanted, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (recordsIn(journal) != wanted) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// A message box of the lab's: its title is the lab's title, nothing more.
std::optional<std::string> messageOf(LabProgram &lab, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    do {
        const auto boxes =
            lab.display().windowsOf(lab.process().pid(), LabProgram::kTitle, TestDisplay::TitleMatch::Exactly);
        if (!boxes.empty())
            return boxes.front();
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

bool recordAt(LabProgram &lab, int left)
{
    return lab.dragMicrophoneTo(left) && lab.click(labControls::kRecordButton);
}

TEST(TwoLabs, TheSecondLabOfOneUserOnlyReadsTheJournalAndSaysSo)
{
    PrivateDisplay firstDisplay, secondDisplay;
    REQUIRE_REAL_SERVICE(firstDisplay.start() && secondDisplay.start(),
                         "Two private Xorg displays (scripts/xorg-server.sh)");
    PrivateSoundServer sound{PULSE_SERVER_SCRIPT};
    REQUIRE_REAL_SERVICE(sound.start(), "A private PulseAudio server (scripts/pulse-server.sh)");
    std::string folder = (fs::temp_directory_path() / "interference-e2e-user.XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const fs::path user(folder);
    const fs::path journal = user / "home/.local/share/interference/journal.json";

    // One user's home and data; a runtime folder for each display, as a
    // session on each would have.
    const auto environment = [&](const char *runtime) {
        fs::create_directories(user / runtime);
        return Environment{"HOME=" + (user / "home").string(),
                           "XDG_DATA_HOME=" + (user / "home/.local/share").string(),
                           "XDG_CONFIG_HOME=" + (user / "home/.config").string(),
                           "XDG_CONFIG_DIRS=" + (user / "xdg").string(),
                           "XDG_RUNTIME_DIR=" + (user / runtime).string()};
    };
    // The main window by the part of its caption no message box has.
    const std::string mainWindow = std::string(LabProgram::kTitle) + "  (";
    LabProgram first(firstDisplay.display(), LAB_PROGRAM, environment("run-first"), mainWindow);
    LabProgram second(secondDisplay.display(), LAB_PROGRAM, environment("run-second"), mainWindow);

    ASSERT_TRUE(first.start(sound.environment())) << "the first lab's window did not appear";
    ASSERT_TRUE(first.click(labControls::kExperimentButton));
    ASSERT_TRUE(recordAt(first, 487));
    ASSERT_TRUE(recordAt(first, 536));
    ASSERT_TRUE(recordsWithin(journal, 2, 5s)) << recordsIn(journal);

    ASSERT_TRUE(second.start(sound.environment())) << "the second lab's window did not appear";
    const std::optional<std::string> told = messageOf(second, 10s);
    ASSERT_TRUE(told) << "the second lab did not say it only reads the journal";
    ASSERT_TRUE(second.display().pressKeys(*told, {"Return"}));
    ASSERT_TRUE(second.click(labControls::kExperimentButton));
    ASSERT_TRUE(recordAt(second, 585));
    ASSERT_TRUE(recordAt(second, 600));
    // The second lab's records would be on disk within a few milliseconds.
    EXPECT_FALSE(recordsWithin(journal, 4, 2s)) << "the second lab wrote the journal";
    EXPECT_EQ(recordsIn(journal), 2);

    // The first lab goes on keeping it.
    ASSERT_TRUE(recordAt(first, 585));
    ASSERT_TRUE(recordAt(first, 634));
    EXPECT_TRUE(recordsWithin(journal, 4, 5s)) << recordsIn(journal);

    // Closing the second asks first: its records are not kept anywhere.
    ASSERT_TRUE(second.close());
    EXPECT_TRUE(messageOf(second, 10s)) << "the second lab closed without asking";
    EXPECT_FALSE(second.waitForExit(500ms)) << "the second lab closed without asking";
    ASSERT_TRUE(second.process().sendSignal(SIGKILL));
    ASSERT_TRUE(second.waitForExit(5s));

    ASSERT_TRUE(first.close());
    ASSERT_TRUE(first.waitForExit(10s)) << "the first lab did not close";
    EXPECT_EQ(recordsIn(journal), 4);
    fs::remove_all(user);
}

} // namespace
} // namespace e2e

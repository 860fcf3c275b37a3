// SPDX-License-Identifier: GPL-3.0-or-later
// The lab among the other programs of a real X desktop: what its title bar
// reads, what a middle-click paste of another program's selection puts into
// an answer field, and what the calculator it starts receives from it.

#include "labSession.h"
#include "startedProgram.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace e2e {
namespace {

using namespace testsupport;
namespace fs = std::filesystem;

constexpr std::string_view kCaption =
    "Интерференция звуковых волн  (лабораторная работа для школьного курса физики)";

// xprop prints a UTF-8 title as it is only in a UTF-8 locale.
Environment utf8(Environment environment)
{
    environment.push_back("LC_ALL=C.UTF-8");
    return environment;
}

// The text of a window's property: what xprop prints between the quotes.
std::optional<std::string> windowText(const TestDisplay &display, const std::string &window,
                                      const std::string &property)
{
    const CommandResult result =
        runCommand({"xprop", "-id", window, "-notype", property}, utf8(display.environment()));
    const std::string start = property + " = \"";
    if (!result.succeeded() || !result.output.starts_with(start))
        return std::nullopt;
    const std::size_t end = result.output.rfind('"');
    return result.output.substr(start.size(), end - start.size());
}

TEST_F(LabSession, TheTitleBarReadsExactlyTheWindowsCaption)
{
    ASSERT_TRUE(lab->start()) << "the lab's window did not appear";
    for (const char *property : {"WM_NAME", "_NET_WM_NAME"})
        EXPECT_EQ(windowText(*display, lab->window(), property), kCaption) << property;
    closeAndExpectPromptEnd();
}

// Another program's hold on the X primary selection (PRIMARY_SELECTION).
class SelectionOwner {
public:
    bool own(const TestDisplay &display, const std::string &text)
    {
        return process_.start({PRIMARY_SELECTION, "own", text}, xcb(display), testsupport::ChildProcess::Capture::Output)
            && process_.readLine(10s) == "owned";
    }
    static std::optional<std::string> read(const TestDisplay &display)
    {
        const CommandResult result = runCommand({PRIMARY_SELECTION, "read"}, xcb(display));
        if (!result.succeeded())
            return std::nullopt;
        return result.output.substr(0, result.output.find('\n'));
    }

private:
    static Environment xcb(const TestDisplay &display)
    {
        Environment environment = display.environment();
        environment.push_back("QT_QPA_PLATFORM=xcb");
        return environment;
    }

    ChildProcess process_; // killed when the owner goes
};

TEST_F(LabSession, AMiddleClickPasteIsHeldToTheKeyRule)
{
    startOnTheBench();
    struct Case {
        const char *selected;
        const char *answer; // after "7" and the paste
    };
    const Case cases[] = {{"abc", "7"}, {"12a", "7"}, {",5,", "7"}, {"2.5", "72,5"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selected);
        ASSERT_TRUE(lab->click(labControls::kWavelengthEdit));
        ASSERT_TRUE(display->pressKeys(lab->window(), {"End", "shift+Home", "BackSpace", "7"}));
        SelectionOwner owner;
        ASSERT_TRUE(owner.own(*display, c.selected));
        ASSERT_TRUE(display->click(lab->window(), labControls::kWavelengthEdit, 2));
        // Selecting the answer hands it to the primary selection, after the
        // lab has handled the paste that came before.
        ASSERT_TRUE(display->pressKeys(lab->window(), {"End", "shift+Home"}));
        EXPECT_EQ(SelectionOwner::read(*display), c.answer);
    }
    closeAndExpectPromptEnd();
}

// A folder of the test's own, removed with it.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "interference-desktop-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        if (!path_.empty())
            fs::remove_all(path_, ignored);
    }
    const fs::path &path() const { return path_; }

private:
    fs::path path_;
};

TEST_F(LabSession, TheCalculatorGetsTheUsersEnvironmentAndNoDescriptorOfTheLab)
{
    // A calculator first on PATH that notes its pid and stays.
    TemporaryFolder bin;
    ASSERT_FALSE(bin.path().empty());
    const fs::path calculator = bin.path() / "gnome-calculator";
    const fs::path marker = bin.path() / "pid";
    std::ofstream(calculator) << "#!/bin/sh\necho $$ > \"$CALCULATOR_MARKER\"\nexec sleep 30\n";
    fs::permissions(calculator, fs::perms::owner_all);
    startOnTheBench({"PATH=" + bin.path().string() + ":" + std::getenv("PATH"),
                     "CALCULATOR_MARKER=" + marker.string()});
    ASSERT_TRUE(lab->click(labControls::kCalculatorButton));

    pid_t pid = 0;
    for (int waited = 0; pid == 0 && waited < 500; ++waited) {
        std::ifstream(marker) >> pid;
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_GT(pid, 0) << "the calculator did not start";
    EXPECT_TRUE(waitForCommand(pid, "sleep", 5s));
    const std::vector<std::string> environment = environmentOf(pid);
    const std::vector<int> descriptors = descriptorsOf(pid);
    ::kill(pid, SIGKILL);

    // The lab was started with QT_QPA_PLATFORM empty and asks Qt for xcb itself.
    EXPECT_NE(std::find(environment.begin(), environment.end(), "QT_QPA_PLATFORM="), environment.end());
    EXPECT_EQ(descriptors, (std::vector<int>{0, 1, 2}));
    closeAndExpectPromptEnd();
}

} // namespace
} // namespace e2e

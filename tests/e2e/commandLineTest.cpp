// SPDX-License-Identifier: GPL-3.0-or-later
// --help and --version answer and end the program with status 0 before any
// window system is reached, so they work on a text console too; so does a
// bad setting, with status 2. The manual page keeps up with --help.

#include "childProcess.h"
#include "realService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace e2e {
namespace {

using namespace testsupport;

struct Request {
    const char *option;
    const char *answerHas;
};

void PrintTo(const Request &request, std::ostream *os)
{
    *os << request.option;
}

class CommandLine : public testing::TestWithParam<Request> {};

TEST_P(CommandLine, AnswersWithoutADisplay)
{
    const CommandResult result =
        runCommand({LAB_PROGRAM, GetParam().option}, {"DISPLAY=", "WAYLAND_DISPLAY="}, 10s);
    ASSERT_TRUE(result.exit) << "the program did not end";
    EXPECT_TRUE(result.exit->exitedWith(0)) << "exit code " << result.exit->code << ", signal "
                                            << result.exit->signal;
    EXPECT_NE(result.output.find(GetParam().answerHas), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(Options, CommandLine,
                         testing::Values(Request{"--help", "--keep-display"},
                                         Request{"--help", "--sound-model <described|physical>"},
                                         Request{"--help", "--hidden-frequency"},
                                         Request{"--help", "--tolerance <1-50>"},
                                         Request{"--version", "interference " LAB_VERSION}),
                         [](const testing::TestParamInfo<Request> &info) {
                             return std::string(info.param.option + 2) + std::to_string(info.index);
                         });

TEST(CommandLine, AnUnknownOptionIsRefused)
{
    const CommandResult result = runCommand({LAB_PROGRAM, "--no-such-option"}, {"DISPLAY=", "WAYLAND_DISPLAY="});
    ASSERT_TRUE(result.exit);
    EXPECT_TRUE(result.exit->exitedWith(1));
}

// The help and the refusal of an unknown language speak the language
// chosen: by --lang, or else by the locale.
TEST(CommandLine, SpeaksTheLanguageChosen)
{
    struct Case {
        std::vector<std::string> arguments;
        const char *locale;
        int status;
        const char *saysInPart; // short enough for the help not to wrap it
    };
    const Case cases[] = {
        {{"--help"}, "ru_RU.UTF-8", 0, "Не переключать экран"},
        {{"--help"}, "en_GB.UTF-8", 0, "Do not switch the screen"},
        {{"--lang", "en", "--help"}, "ru_RU.UTF-8", 0, "The program's language for"},
        {{"--lang=ru", "--help"}, "en_GB.UTF-8", 0, "Язык программы на этот"},
        {{"--lang", "de"}, "ru_RU.UTF-8", 1, "interference: нет языка «de», есть ru и en"},
        {{"--lang", "de"}, "en_GB.UTF-8", 1, "interference: there is no language “de”; the choices are ru and en"},
    };
    for (const Case &c : cases) {
        std::vector<std::string> command{LAB_PROGRAM};
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(command.back() + " in " + c.locale);
        ChildProcess lab;
        ASSERT_TRUE(lab.start(command, {"DISPLAY=", "WAYLAND_DISPLAY=", "LANGUAGE=", "LC_ALL=", "LC_MESSAGES=",
                                        std::string("LANG=") + c.locale},
                              ChildProcess::Capture::OutputAndErrors));
        const std::string output = lab.readAll(10s);
        const auto exit = lab.waitForExit(5s);
        ASSERT_TRUE(exit.has_value()) << "the program did not end";
        EXPECT_TRUE(exit->exitedWith(c.status)) << "exit code " << exit->code << ", signal " << exit->signal;
        EXPECT_NE(output.find(c.saysInPart), std::string::npos) << output;
    }
}

// A bad value on the command line ends the run with one short line and
// status 2, before any window system is reached.
TEST(CommandLine, ABadSettingEndsTheRunWithStatusTwo)
{
    const std::pair<std::string, std::string> refused[] = {
        {"--phase=sideways", "--phase=sideways"},
        {"--left-level=55", "--left-level=55"},
        {"--tolerance=0", "--tolerance=0"},
        {"--sound-model=", "--sound-model="},
        {"--tolerance=" + std::string(100'000, '7'), "--tolerance=7777777777"},
    };
    for (const auto &[option, named] : refused) {
        SCOPED_TRACE(option);
        testsupport::ChildProcess lab;
        ASSERT_TRUE(lab.start({LAB_PROGRAM, "--hidden-frequency", option},
                              {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_CONFIG_HOME=/nonexistent", "XDG_CONFIG_DIRS=/nonexistent"},
                              testsupport::ChildProcess::Capture::OutputAndErrors));
        const std::string said = lab.readAll(10s);
        const auto exit = lab.waitForExit(10s);
        ASSERT_TRUE(exit);
        EXPECT_TRUE(exit->exitedWith(2)) << "exit code " << exit->code;
        EXPECT_NE(said.find(named), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_LT(said.size(), 200u) << said.substr(0, 300);
    }
}

// The class's file in /etc/xdg counts only while XDG_CONFIG_DIRS is unset
// (or empty): seen from a mount namespace of the test's own, whose /etc/xdg
// holds a class file that locks the settings, so that the machine's is
// never touched. Locked, a setting on the command line ends the run with
// status 2; not locked, the run goes on to find no display, status 1.
TEST(CommandLine, TheClassFileInEtcXdgCountsOnlyWhileXdgConfigDirsIsUnset)
{
    REQUIRE_ROOT("A class file of the test's own at /etc/xdg, in a mount namespace");
    std::string folder = (std::filesystem::temp_directory_path() / "interference-e2e-xdg.XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    std::filesystem::create_directories(folder + "/etc-xdg/interference");
    std::filesystem::create_directories(folder + "/named");
    std::ofstream(folder + "/etc-xdg/interference/interference.conf") << "[teacher]\nlocked=true\n";
    const struct {
        const char *what;
        std::string dirs;
        int status;
    } cases[] = {
        {"XDG_CONFIG_DIRS names a folder without one", folder + "/named", 1},
        {"XDG_CONFIG_DIRS empty, as if unset", "", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ChildProcess lab;
        ASSERT_TRUE(lab.start({"unshare", "--mount", "--propagation", "private", "sh", "-c",
                               "mount --bind \"$0\" /etc/xdg && exec \"$@\"", folder + "/etc-xdg", LAB_PROGRAM,
                               "--hidden-frequency"},
                              {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_CONFIG_DIRS=" + c.dirs},
                              ChildProcess::Capture::OutputAndErrors));
        const std::string said = lab.readAll(10s);
        const auto exit = lab.waitForExit(10s);
        ASSERT_TRUE(exit) << "the program did not end";
        EXPECT_TRUE(exit->exitedWith(c.status)) << "exit code " << exit->code << "\n" << said;
        EXPECT_EQ(said.find("настройки класса закреплены") != std::string::npos, c.status == 2) << said;
    }
    std::filesystem::remove_all(folder);
}

// The page names every option the help lists, as roff writes it.
void expectEveryOptionIn(const std::string &helpText, const char *manPage)
{
    SCOPED_TRACE(manPage);
    std::ifstream file(manPage);
    ASSERT_TRUE(file) << manPage;
    const std::string page{std::istreambuf_iterator<char>(file), {}};
    std::istringstream lines(helpText);
    int listed = 0;
    for (std::string line; std::getline(lines, line);) {
        // "  --sound-model <described|physical>  ..." or "  -h, --help  ..."
        const size_t start = line.find("--");
        if (!line.starts_with("  -") || start == std::string::npos)
            continue;
        const std::string option = line.substr(start, line.find_first_of(" <", start) - start);
        if (option == "--help-all") // Qt's own
            continue;
        std::string roff;
        for (const char c : option)
            roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(page.find(roff), std::string::npos) << option;
        ++listed;
    }
    EXPECT_GE(listed, 10) << helpText;
}

// Each manual page, English and Russian, names every option that --help lists.
TEST(CommandLine, TheManualPageListsEveryOptionOfTheHelp)
{
    const CommandResult help = runCommand({LAB_PROGRAM, "--help"}, {"DISPLAY=", "WAYLAND_DISPLAY="}, 10s);
    ASSERT_TRUE(help.exit && help.exit->exitedWith(0));
    for (const char *manPage : {LAB_MAN_PAGE, LAB_MAN_PAGE_RU})
        expectEveryOptionIn(help.output, manPage);
}

} // namespace
} // namespace e2e

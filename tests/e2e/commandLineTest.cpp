// SPDX-License-Identifier: GPL-3.0-or-later
// --help and --version answer and end the program with status 0 before any
// window system is reached, so they work on a text console too.

#include "childProcess.h"

#include <gtest/gtest.h>

#include <string>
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
                                         Request{"--version", "interference " LAB_VERSION}),
                         [](const testing::TestParamInfo<Request> &info) {
                             return std::string(info.param.option + 2);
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
        const char *saysInPart;
    };
    const Case cases[] = {
        {{"--help"}, "ru_RU.UTF-8", 0, "Не переключать экран на 1024 × 768"},
        {{"--help"}, "en_GB.UTF-8", 0, "Do not switch the screen to 1024 × 768"},
        {{"--lang", "en", "--help"}, "ru_RU.UTF-8", 0, "The program's language for this run: ru or en."},
        {{"--lang=ru", "--help"}, "en_GB.UTF-8", 0, "Язык программы на этот запуск: ru или en."},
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

} // namespace
} // namespace e2e

// SPDX-License-Identifier: GPL-3.0-or-later
// --help and --version answer and end the program with status 0 before any
// window system is reached, so they work on a text console too.

#include "childProcess.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace
} // namespace e2e

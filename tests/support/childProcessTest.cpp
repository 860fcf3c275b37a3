// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests rely on when they start programs: the exit code told from
// the signal that ended a program, lines read with a time limit, the
// environment's overrides, and no input.

#include "childProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace {

using namespace testsupport;

// Tries ChildProcess and runCommand on short sh scripts whose output and end are known beforehand.
// Together the tests cover the start, the captured lines, the signals, the environment and the
// reported exit, and what each of these gives when a program is missing or has already ended.
TEST(ChildProcess, TellsAnExitCodeFromTheSignalThatEndedTheProgram)
{
    struct Case {
        const char *script;
        int code;
        int signal;
    };
    // In sh, $$ is the shell's own pid, so the last two scripts end the very process that is
    // waited for.
    const Case cases[] = {
        {"exit 0", 0, 0},
        {"exit 3", 3, 0},
        {"kill -TERM $$", -1, SIGTERM},
        {"kill -KILL $$", -1, SIGKILL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        const CommandResult result = runCommand({"sh", "-c", c.script});
        ASSERT_TRUE(result.exit);
        EXPECT_EQ(result.exit->code, c.code);
        EXPECT_EQ(result.exit->signal, c.signal);
    }
}

TEST(ChildProcess, ReadsWholeLinesWithinTheLimitAndSignalsOnlyARunningProgram)
{
    ChildProcess process;
    // exec puts sleep in the shell's place under the same pid. The later SIGTERM therefore reaches
    // sleep itself, and no grandchild stays behind holding the pipe open.
    ASSERT_TRUE(process.start({"sh", "-c", "echo one; echo two; printf half; exec sleep 30"}, {},
                              ChildProcess::Capture::Output));
    EXPECT_EQ(process.readLine(5s), "one");
    EXPECT_EQ(process.readLine(5s), "two");
    EXPECT_EQ(process.readLine(200ms), std::nullopt) << "a line without its end is no line";
    EXPECT_FALSE(process.waitForExit(0ms)) << "the program still runs";

    ASSERT_TRUE(process.sendSignal(SIGTERM));
    const auto exit = process.waitForExit(5s);
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->signal, SIGTERM);
    // Once the exit is known no kill is made, since the system may give the pid to another
    // process.
    EXPECT_FALSE(process.sendSignal(SIGTERM)) << "a signal to a program that has ended";
    // The output has ended, but "half" is still in the buffer without a newline and must not be
    // passed off as a line.
    EXPECT_EQ(process.readLine(1s), std::nullopt);
}

TEST(ChildProcess, OverridesTheEnvironmentAndGivesNoInput)
{
    ::setenv("CHILD_PROCESS_KEPT", "kept", 1);
    // With standard input on /dev/null, read meets the end at once and line stays empty. The form
    // ${NAME-unset} gives "unset" only for a missing variable, so the closing [] shows that the
    // empty setting did arrive.
    const CommandResult result = runCommand(
        {"sh", "-c", "read -r line; echo \"[$line] $CHILD_PROCESS_KEPT $CHILD_PROCESS_SET [${CHILD_PROCESS_EMPTY-unset}]\""},
        {"CHILD_PROCESS_SET=set", "CHILD_PROCESS_EMPTY="});
    ASSERT_TRUE(result.succeeded());
    EXPECT_EQ(result.output, "[] kept set []\n");
}

TEST(ChildProcess, AProgramNotFoundDoesNotStart)
{
    ChildProcess process;
    EXPECT_FALSE(process.start({"no-such-program-of-the-tests"}));
    EXPECT_FALSE(process.waitForExit(0ms));
    EXPECT_FALSE(runCommand({"no-such-program-of-the-tests"}).exit);
}

} // namespace

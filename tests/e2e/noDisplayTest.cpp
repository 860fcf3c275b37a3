// SPDX-License-Identifier: GPL-3.0-or-later
// Started with no display at all, as from a text console or over ssh, the
// lab says in one line that it needs a graphical session and ends with
// status 1, rather than Qt's abort.

#include "childProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

TEST(NoDisplay, OneLineSaysAGraphicalSessionIsNeededAndTheExitIsOne)
{
    struct Case {
        const char *title;
        std::vector<std::string> unset;
        Environment set;
    };
    const Case cases[] = {
        {"unset", {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {}},
        {"empty", {}, {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        std::vector<std::string> command{"env"};
        for (const std::string &name : c.unset)
            command.insert(command.end(), {"-u", name});
        command.push_back(LAB_PROGRAM);
        ChildProcess lab;
        ASSERT_TRUE(lab.start(command, c.set, ChildProcess::Capture::OutputAndErrors));
        const std::string output = lab.readAll(10s);
        const auto exit = lab.waitForExit(5s);

        ASSERT_TRUE(exit.has_value()) << "the lab still runs";
        EXPECT_TRUE(exit->exitedWith(1)) << "exit code " << exit->code << ", signal " << exit->signal;
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
        EXPECT_NE(output.find("графический сеанс"), std::string::npos) << output;
        EXPECT_NE(output.find("graphical session"), std::string::npos) << output;
    }
}

} // namespace

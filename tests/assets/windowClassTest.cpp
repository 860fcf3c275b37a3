// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop entry names the window's X11 class (StartupWMClass), so a dock
// shows the running lab under its launcher, not as a second, unknown icon.
// The lab runs on the test display and its window's WM_CLASS is read back.

#include "labProgram.h"
#include "realService.h"
#include "testDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <string>

using namespace std::chrono_literals;

namespace {

std::string desktopEntryValue(const char *path, const std::string &key)
{
    std::ifstream entry(path);
    for (std::string line; std::getline(entry, line);)
        if (line.starts_with(key + "="))
            return line.substr(key.size() + 1);
    return {};
}

TEST(DesktopEntry, StartupWMClassIsTheWindowsClass)
{
    const auto display = testsupport::TestDisplay::fromEnvironment();
    REQUIRE_REAL_SERVICE(display && display->answers(), "The test display");
    const std::string startupClass = desktopEntryValue(DESKTOP_ENTRY, "StartupWMClass");
    ASSERT_FALSE(startupClass.empty()) << "the desktop entry names no StartupWMClass";

    testsupport::LabProgram lab(*display, LAB_PROGRAM);
    ASSERT_TRUE(lab.start());
    const testsupport::CommandResult wmClass =
        testsupport::runCommand({"xprop", "-id", lab.window(), "WM_CLASS"}, display->environment(), 5s);
    ASSERT_TRUE(wmClass.succeeded()) << wmClass.output;
    // WM_CLASS(STRING) = "instance", "class"
    std::smatch parts;
    ASSERT_TRUE(std::regex_search(wmClass.output, parts, std::regex("= \"([^\"]*)\", \"([^\"]*)\"")))
        << wmClass.output;
    EXPECT_EQ(parts[2].str(), startupClass) << "the window's class, which docks match exactly";
    EXPECT_EQ(parts[1].str(), startupClass) << "the window's instance name";

    ASSERT_TRUE(lab.close());
    EXPECT_TRUE(lab.waitForExit(10s));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibilityBus.h"

#include "labProgram.h"

#include <sstream>
#include <unistd.h>

namespace e2e {

using namespace testsupport;
namespace fs = std::filesystem;

// Runs helper scripts as child processes to host a session bus in a folder of its own and to query
// windows through it. A successful start() has to come first: it fills setting_, which the later
// calls hand to their scripts as environment. The process id in the folder name keeps test
// processes running at once apart.
AccessibilityBus::AccessibilityBus()
    : folder_(fs::temp_directory_path() / ("interference-e2e-bus-" + std::to_string(::getpid())))
{
}

AccessibilityBus::~AccessibilityBus()
{
    // Runs even if start() failed or was never called, and before the folder it is given
    // disappears.
    runCommand({ACCESSIBILITY_BUS_SCRIPT, "stop", folder_.string()});
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

bool AccessibilityBus::start()
{
    const CommandResult started = runCommand({ACCESSIBILITY_BUS_SCRIPT, "start", folder_.string()}, {}, 30s);
    // Without a newline, find gives npos and the whole output is taken.
    const std::string line = started.output.substr(0, started.output.find('\n'));
    if (!started.succeeded() || !line.starts_with("DBUS_SESSION_BUS_ADDRESS="))
        return false;
    // Kept whole as NAME=value, the form an environment entry takes.
    setting_ = line;
    return true;
}

Environment AccessibilityBus::labEnvironment() const
{
    return {setting_, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"};
}

bool AccessibilityBus::press(const std::vector<std::string> &buttons) const
{
    std::vector<std::string> command{ACCESSIBLE_BUTTONS, std::string(LabProgram::kTitle)};
    command.insert(command.end(), buttons.begin(), buttons.end());
    return runCommand(command, {setting_}, 40s).succeeded();
}

namespace {

// The script's lines; empty when it failed.
std::optional<std::vector<std::string>> linesOf(const CommandResult &result)
{
    // Tells failure apart from a success without output, which gives an empty vector.
    if (!result.succeeded())
        return std::nullopt;
    std::vector<std::string> lines;
    std::istringstream stream(result.output);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

std::string AccessibilityBus::readJournal() const
{
    const CommandResult read = runCommand({ACCESSIBLE_JOURNAL, std::string(LabProgram::kTitle)}, {setting_}, 40s);
    // Here a failed run and an empty journal look the same to the caller.
    return read.succeeded() ? read.output : std::string();
}

std::optional<std::vector<std::string>> AccessibilityBus::shownNames() const
{
    return linesOf(runCommand({ACCESSIBLE_NAMES, std::string(LabProgram::kTitle)}, {setting_}, 40s));
}

std::optional<std::vector<std::string>> AccessibilityBus::shownObjects(const std::string &application) const
{
    return linesOf(runCommand({ACCESSIBLE_NAMES, "--roles-and-texts", application}, {setting_}, 40s));
}

} // namespace e2e

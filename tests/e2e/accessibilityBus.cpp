// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibilityBus.h"

#include "labProgram.h"

#include <unistd.h>

namespace e2e {

using namespace testsupport;
namespace fs = std::filesystem;

AccessibilityBus::AccessibilityBus()
    : folder_(fs::temp_directory_path() / ("interference-e2e-bus-" + std::to_string(::getpid())))
{
}

AccessibilityBus::~AccessibilityBus()
{
    runCommand({ACCESSIBILITY_BUS_SCRIPT, "stop", folder_.string()});
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

bool AccessibilityBus::start()
{
    const CommandResult started = runCommand({ACCESSIBILITY_BUS_SCRIPT, "start", folder_.string()}, {}, 30s);
    const std::string line = started.output.substr(0, started.output.find('\n'));
    if (!started.succeeded() || !line.starts_with("DBUS_SESSION_BUS_ADDRESS="))
        return false;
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

std::optional<std::string> AccessibilityBus::read(const std::string &application) const
{
    const CommandResult read = runCommand({ACCESSIBLE_BUTTONS, "--read", application}, {setting_}, 40s);
    if (!read.succeeded())
        return std::nullopt;
    return read.output;
}

} // namespace e2e

// SPDX-License-Identifier: GPL-3.0-or-later
#include "processStats.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace testsupport {
namespace {

// Reads a process's memory and processor time from its text files under /proc, opened afresh on
// each call. Memory figures are looked up by name in the status file, while processor time comes
// either from tick counts at fixed positions or from a sum over the threads. A process that is
// gone, or a figure that is not found, gives an empty optional.
std::string procFile(pid_t pid, const char *name)
{
    return "/proc/" + std::to_string(pid) + "/" + name;
}

std::optional<long> statusKilobytes(pid_t pid, const std::string &field)
{
    std::ifstream status(procFile(pid, "status"));
    std::string line;
    while (std::getline(status, line)) {
        // The colon keeps a field from matching a longer name that begins alike. stol skips the
        // padding and stops at the unit, so "VmRSS:   5120 kB" gives 5120.
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return std::nullopt;
}

} // namespace

std::optional<long> residentKilobytes(pid_t pid)
{
    return statusKilobytes(pid, "VmRSS");
}

std::optional<long> peakResidentKilobytes(pid_t pid)
{
    return statusKilobytes(pid, "VmHWM");
}

std::optional<double> cpuSeconds(pid_t pid)
{
    std::ifstream file(procFile(pid, "stat"));
    std::string stat;
    if (!std::getline(file, stat))
        return std::nullopt;
    // The command name in parentheses may hold spaces; the fields counted
    // here start after its closing parenthesis with field 3, the state.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return std::nullopt;
    // The last parenthesis was searched for, since the command name may contain some itself.
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string skipped;
    // Skips the eleven fields 3 to 13, which leaves the stream in front of field 14.
    for (int field = 3; field < 14; ++field)
        fields >> skipped;
    unsigned long long userTicks = 0, systemTicks = 0; // fields 14 and 15
    if (!(fields >> userTicks >> systemTicks))
        return std::nullopt;
    // Ticks divided by ticks per second: 250 ticks at 100 a second are 2.5 s.
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::optional<double> runningSeconds(pid_t pid)
{
    std::error_code error;
    std::filesystem::directory_iterator tasks(procFile(pid, "task"), error);
    if (error)
        return std::nullopt;
    double nanoseconds = 0;
    for (const auto &task : tasks) {
        double onProcessor = 0; // the first of the three figures
        // A thread may end between the listing and this read; the extraction then fails and it
        // adds nothing.
        if (std::ifstream(task.path() / "schedstat") >> onProcessor)
            nanoseconds += onProcessor;
    }
    return nanoseconds * 1e-9;
}

} // namespace testsupport

// SPDX-License-Identifier: GPL-3.0-or-later
#include "startedProgram.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

namespace testsupport {
namespace {

namespace fs = std::filesystem;

// Inspects a running process through its directory under /proc. The command name and the
// environment are read as files and split into parts at a separator, while the descriptors are
// taken from the entry names of a directory.
fs::path procOf(pid_t pid)
{
    return fs::path("/proc") / std::to_string(pid);
}

// A file that cannot be opened gives an empty list, and a separator at the very end adds no empty
// part.
std::vector<std::string> partsOf(const fs::path &file, char separator)
{
    std::ifstream in(file);
    std::vector<std::string> parts;
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

} // namespace

bool waitForCommand(pid_t pid, const std::string &name, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // A vanished process gives an empty list and simply keeps the loop polling. Linux cuts comm to
    // 15 characters, so a longer name never matches.
    while (partsOf(procOf(pid) / "comm", '\n') != std::vector<std::string>{name}) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::vector<std::string> environmentOf(pid_t pid)
{
    std::vector<std::string> settings = partsOf(procOf(pid) / "environ", '\0');
    std::sort(settings.begin(), settings.end());
    return settings;
}

std::vector<int> descriptorsOf(pid_t pid)
{
    std::vector<int> descriptors;
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(procOf(pid) / "fd", error))
        descriptors.push_back(std::stoi(entry.path().filename().string()));
    std::sort(descriptors.begin(), descriptors.end());
    return descriptors;
}

} // namespace testsupport

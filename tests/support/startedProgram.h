// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a program another one started received from it, read from /proc: the
// environment it began with and the descriptors it holds open.

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

// Waits until the process runs the program of this command name
// (/proc/PID/comm), as after a script's exec; false after the limit.
bool waitForCommand(pid_t pid, const std::string &name, std::chrono::milliseconds limit);

// Its NAME=value settings (/proc/PID/environ), sorted.
std::vector<std::string> environmentOf(pid_t pid);

// Its open descriptors (/proc/PID/fd), in ascending order.
std::vector<int> descriptorsOf(pid_t pid);

} // namespace testsupport

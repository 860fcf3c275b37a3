// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the kernel reports about a running program: its resident memory and
// the processor time it has used, read from /proc.

#include <optional>
#include <sys/types.h>

namespace testsupport {

// VmRSS of /proc/PID/status, in kilobytes.
std::optional<long> residentKilobytes(pid_t pid);
// VmHWM of /proc/PID/status, the largest resident size so far, in kilobytes.
std::optional<long> peakResidentKilobytes(pid_t pid);
// User plus system time of all the program's threads from /proc/PID/stat, in
// seconds; its resolution is one clock tick (usually 10 ms), and a thread
// that runs in short bursts is charged by the ticks that happen to find it.
std::optional<double> cpuSeconds(pid_t pid);
// The time the program's present threads have spent on a processor, from
// /proc/PID/task/*/schedstat, in seconds, to the nanosecond.
std::optional<double> runningSeconds(pid_t pid);

} // namespace testsupport

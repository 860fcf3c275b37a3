// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting a program for the user that outlives the lab (POSIX): its own
// session, the given environment, default signal handling, and no
// descriptor of the lab's beyond 0, 1 and 2, so that it holds neither the
// lab's sound connection nor its display connection. It is started with
// posix_spawn, which is safe in a program that runs threads, and reaped
// when it ends (childReaper.h).

#include <string>
#include <vector>

namespace platform {

// program is a full path; arguments exclude the program name; environment
// holds NAME=value settings. False when the program could not be executed.
bool startDetached(const std::string &program, const std::vector<std::string> &arguments,
                   const std::vector<std::string> &environment);

} // namespace platform

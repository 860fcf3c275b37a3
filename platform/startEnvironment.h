// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The environment the user started the lab with, kept before the lab sets
// anything of its own (the Qt platform it asks for), for the programs it
// starts on the user's behalf.

#include <string>
#include <vector>

namespace platform {

// NAME=value settings of the process as they are now.
std::vector<std::string> currentEnvironment();

// Keeps the environment as it is now; call first thing in main.
void keepStartEnvironment();

// The kept environment, or the current one if none was kept.
std::vector<std::string> startEnvironment();

// Readies the environment for the threads of the start, which read it while
// Qt starts: moves to its end the startup-notification variables Qt removes
// then. The C library's unsetenv shifts the entries after the one it
// removes, under the feet of another thread's getenv; the last one has none.
// Call it after the last change of the lab's own, before any thread.
void settleEnvironment();

} // namespace platform

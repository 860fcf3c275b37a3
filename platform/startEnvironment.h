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

} // namespace platform

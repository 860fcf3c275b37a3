// SPDX-License-Identifier: GPL-3.0-or-later
#include "startEnvironment.h"

#include <optional>

// Copies the process's environment into a list of its own, so that later callers get that copy
// even after the process has changed its settings.
extern char **environ;

namespace platform {
namespace {

std::optional<std::vector<std::string>> &kept()
{
    static std::optional<std::vector<std::string>> environment;
    return environment;
}

} // namespace

std::vector<std::string> currentEnvironment()
{
    std::vector<std::string> settings;
    for (char **entry = environ; entry && *entry; ++entry)
        settings.emplace_back(*entry);
    return settings;
}

void keepStartEnvironment()
{
    kept() = currentEnvironment();
}

std::vector<std::string> startEnvironment()
{
    // A kept environment that was empty still counts as kept.
    return kept() ? *kept() : currentEnvironment();
}

} // namespace platform
